/*
 * One-time zones whose enter handlers share a pattern: test the own flag and IsHero, set the flag,
 * then do the work. As the flag is set first, a target that is missing at that moment gets no
 * second chance on a later entry. Start prepares the ground: the sign holds its message back, and
 * the text trigger looks for a CutsceneLocalizedText on its parent. Each target is tested for
 * null, so an unset one skips only its own step.
 */
#include "text/tutorial/message_triggers.h"

#include "core/camera/camera_man.h"
#include "core/manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/type_registry.h"
#include "engine/object/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "player/hero/player.h"
#include "text/game_message.h"
#include "text/hud.h"
#include "text/tutorial/hero_zone.h"
#include "text/writer/cutscene_localized_text.h"
#include "text/writer/cutscene_text.h"

// Compares transforms by address, so a collider on a child object of the hero does not match. The
// result is false while there is no hero.
bool IsHero(const engine::Collider2D& col) {
    const Player* hero = Player::Instance.get();
    return hero && &col.transform() == &hero->transform();
}

void ReadSign::Start() {
    if (!sr) sr = GetComponent<engine::SpriteRenderer>();
    // Only the picture is switched off; the component and its trigger handler go on working.
    if (hideSign)
        if (engine::SpriteRenderer* r = sr.get()) r->SetEnabled(false);
    if (GameMessage* m = message.get()) m->readyToDisplay = false;
    player = Player::Instance.get();
}

void ReadSign::OnTriggerEnter2D(engine::Collider2D& col) {
    if (shown || !IsHero(col)) return;
    shown = true;
    GameMessage* m = message.get();
    if (!m) return;
    m->readyToDisplay = true;
    if (const engine::Camera* cam = engine::Camera::main()) {
        const engine::Vector3 at = cam->transform().position();
        // Takes the camera's x and y, one unit further along z: a camera at z -10 puts the message
        // at z -9.
        m->transform().SetPosition({at.x, at.y, at.z + 1});
    }
}

void WriteTextOnContact::Start() {
    player = Player::Instance.get();
    if (engine::Transform* parent = transform().parent())
        clt = parent->gameObject().GetComponent<CutsceneLocalizedText>();
}

void WriteTextOnContact::OnTriggerEnter2D(engine::Collider2D& col) {
    if (shown || !IsHero(col)) return;
    shown = true;
    if (CutsceneLocalizedText* c = clt.get()) c->Localize();
    if (CutsceneText* t = text.get()) {
        t->readyToWrite = true;
        t->StartWriting();
    }
    // This only ever clears hideHud; with enableHud off, the manager's flag stays as it was.
    if (enableHud)
        if (GameManager* gm = GameManager::Instance.get()) gm->hideHud = false;
    if (HUD* hud = HUD::Instance.get()) {
        // The HUD's partial views are its own operations, called by name so that a HUD without
        // them still takes the full show.
        const engine::TypeRegistry& r = engine::TypeRegistry::Get();
        // The flags are independent tests, not a choice. With showBar and showFullHud both set,
        // ShowOnlyBar is invoked first and Show follows, so the order of these lines matters.
        if (showBar) r.Invoke(*hud, "ShowOnlyBar");
        if (showInventory) r.Invoke(*hud, "ShowOnlyInventory");
        if (showFullHud) hud->Show();
        if (showBubble) r.Invoke(*hud, "ShowBubbleWithArrow");
        if (showTouch) r.Invoke(*hud, "ShowTouchOnly", 0);
    }
    for (auto* obj : {&destroyObj, &destroyObj2, &destroyObj3})
        if (engine::GameObject* go = obj->get()) engine::Destroy(go);
    // A timer that is already enabled is left alone.
    if (engine::Component* timer = destroyAfterTimer.get())
        if (!timer->enabled()) timer->SetEnabled(true);
}

void CameraOffsetChangeOnContact::Start() {
    player = Player::Instance.get();
    gm = GameManager::Instance.get();
}

void CameraOffsetChangeOnContact::OnTriggerEnter2D(engine::Collider2D& col) {
    if (activated || !IsHero(col)) return;
    activated = true;
    GameManager* g = GameManager::Instance.get();
    // The old offset is not kept, and leaving the zone does not bring it back.
    if (CameraMan* rig = g ? g->cameraMan.get() : nullptr) rig->playerCameraOffset = newCamOffset;
}
