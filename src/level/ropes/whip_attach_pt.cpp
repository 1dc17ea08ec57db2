/*
 * Keeps a child object to one side of the hook so that the camera has a point to look at in the
 * direction the hook travels. Awake makes the child, Update picks its side by comparing the hook's
 * position with lastPos, and CamSetup hands it to the camera rig together with the hero.
 */
#include "level/ropes/whip_attach_pt.h"

#include "core/camera/camera_man.h"
#include "core/manager/game_manager.h"
#include "engine/object/game_object.h"
#include "player/hero/player.h"

using engine::Vector2;

void WhipAttachPt::Awake() {
    engine::GameObject* f = engine::GameObject::Create("Whip Focal Point");
    f->transform().SetParent(&transform(), false);
    f->transform().SetLocalPosition({lookXOffset, 0, 0});
    focalPt = f;
    lastPos = Vector2(transform().position());
}

void WhipAttachPt::Update() {
    if (!lookAtHook) return;
    if (!player) player = Player::Instance.get();
    const Vector2 now(transform().position());
    const Vector2 moved = now - lastPos;
    float side = 0;
    // A squared move under 1e-10 is a step shorter than 0.00001 units, so the hook counts as
    // still.
    if (moved.x * moved.x + moved.y * moved.y < 1e-10f) {
        side = (lockFaingRight || (player && player->facing > 0)) ? 1.0f : -1.0f;
    } else if (moved.x < 0 && !lockFaingRight) {
        side = -1;
    } else if (moved.x > 0) {
        side = 1;
    }
    // side stays 0 when a locked hook moves left or a hook moves straight up or down; the focal
    // point then keeps its last side.
    if (side != 0 && focalPt) focalPt->transform().SetLocalPosition({side * lookXOffset, 0, 0});
    lastPos = now;
}

void WhipAttachPt::CamSetup() {
    if (!lookAtHook) return;
    GameManager* gm = GameManager::Instance.get();
    CameraMan* rig = gm && gm->cameraMan ? gm->cameraMan.get() : CameraMan::Instance.get();
    Player* hero = Player::Instance.get();
    if (rig && hero && focalPt)
        rig->SmoothLookAtBetween(&hero->gameObject(), focalPt.get(), 1, 0.2f);
}
