/*
 * Looks up the camera's parts afresh on each call and accepts their absence: the query then
 * answers false and the shake is skipped.
 */
#include "player/hero/hero_camera.h"

#include "core/camera/camera_man.h"
#include "core/camera/camera_shake.h"
#include "core/camera/game_camera.h"
#include "core/manager/game_manager.h"

bool HeroInVerticalStage(GameManager* gm) {
    CameraMan* rig = gm ? gm->cameraMan.get() : nullptr;
    // The rig's own instance steps in when the manager is null or holds none.
    if (!rig) rig = CameraMan::Instance.get();
    return rig && rig->isVerticalStage;
}

void HeroSineShake(GameManager* gm, engine::Vector2 amount, float seconds, float frequency) {
    GameCamera* cam = gm ? gm->cam.get() : nullptr;
    if (!cam || !cam->shake) return;
    // Decaying, in real time.
    cam->shake->SinShakeCamera(amount, seconds, frequency, true, true);
}
