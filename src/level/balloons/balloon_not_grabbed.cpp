/*
 * Raises a balloon frame by frame and, on contact with the hero, swaps it for a riding one built
 * from a template. Start collects the references, Update moves it while grabbed_ is false, and
 * both trigger callbacks pass their collider to TryGrab, which does the whole exchange in one
 * call.
 */
#include "level/balloons/balloon_not_grabbed.h"

#include "core/audio/audio_manager.h"
#include "core/camera/camera_man.h"
#include "core/manager/game_manager.h"
#include "engine/anim/animator.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "level/balloons/balloon.h"
#include "level/buttons/balloon_button.h"
#include "player/hero/player.h"

using engine::Vector3;

void BalloonNotGrabbed::Start() {
    Controller2D::Start();
    gm = GameManager::Instance.get();
    player = Player::Instance.get();
    sr = GetComponent<engine::SpriteRenderer>();
    anim = GetComponent<engine::Animator>();
    boxCollider2D = GetComponent<engine::BoxCollider2D>();
    gameObject().AddComponent<engine::BoxCollider2D>();
    if (engine::BoxCollider2D* grab = grabCollider.get()) {
        grab->SetOffset({0, -0.35f});
        grab->SetSize({0.55f, 1.45f});
    }
}

void BalloonNotGrabbed::Update() {
    if (grabbed_) return;
    const float dt = engine::Time::deltaTime;
    // The rise is floatSpeed x dt each frame, moved by dt once more: a slow drift.
    velocity.y = floatSpeed * dt;
    // With floatSpeed 3 and a frame of 0.02 s, velocity.y is 0.06 and the requested step 0.0012
    // units.
    Move({velocity.x * dt, velocity.y * dt}, false);
}

void BalloonNotGrabbed::OnTriggerEnter2D(engine::Collider2D& col) {
    TryGrab(col);
}

void BalloonNotGrabbed::OnTriggerStay2D(engine::Collider2D& col) {
    TryGrab(col);
}

void BalloonNotGrabbed::TryGrab(engine::Collider2D& col) {
    Player* hero = player ? player.get() : Player::Instance.get();
    if (grabbed_ || !hero || &col.gameObject() != &hero->gameObject()) return;
    // Only a living hero outside the bubble who rides no balloon yet takes it.
    if (hero->balloon || hero->dead || hero->state == "dead" || hero->state == "death" ||
        hero->state == "easyBubble")
        return;
    // Without a template the method leaves before grabbed_ is set, so the balloon keeps rising and
    // a later contact tries again.
    engine::GameObject* tmpl = balloon.get();
    if (!tmpl) return;
    // Set before the riding balloon is made, so a further enter or stay callback returns at the
    // first check and makes no second one.
    grabbed_ = true;
    // A touch in the balloon's first frame comes before its start.
    GameManager* g = gm ? gm.get() : GameManager::Instance.get();
    CameraMan* rig = g && g->cameraMan ? g->cameraMan.get() : CameraMan::Instance.get();
    // Read ahead of the clearing below, so the riding balloon still gets the value the camera had
    // at the grab.
    const bool stage = rig && rig->verticalStage;
    engine::GameObject* riding = engine::Instantiate(*tmpl, transform().position());
    if (Balloon* b = riding->GetComponent<Balloon>()) b->SetStageAtGrab(stage);
    hero->Balloon();
    hero->PlayAnimation(balloonSwing, false, 1);
    if (rig) rig->verticalStage = false;
    // The button looks up the Balloon on this same object in its own Start, so only the sound is
    // handed over.
    auto* button = riding->AddComponent<BalloonButton>();
    button->pokeSound = pokeSound;
    if (grabSound)
        if (AudioManager* a = g ? g->am.get() : nullptr)
            a->Play(grabSound, 1, 0, 0, 1, false, -1, false);
    engine::Destroy(&gameObject());
}
