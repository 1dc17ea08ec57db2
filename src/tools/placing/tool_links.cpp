/*
 * Gives the placing code static access to the cursor, the camera, its rig and the level. Calls
 * look their target up through the singletons or the current world at the time of use and store
 * nothing, so they work before those objects exist and after they are replaced. With the target
 * missing, setters do nothing and getters return a fallback.
 */
#include "tools/placing/tool_links.h"

#include "core/camera/camera_man.h"
#include "core/camera/game_camera.h"
#include "core/cursor/game_cursor.h"
#include "core/links/hero_links.h"
#include "core/manager/game_manager.h"
#include "engine/input/input.h"
#include "engine/object/world.h"
#include "engine/render/camera.h"
#include "tools/single_click/single_click_tools.h"

namespace {

GameCamera* Cam() {
    GameManager* gm = GameManager::Instance.get();
    return gm ? gm->cam.get() : nullptr;
}

// The manager's rig wins over CameraMan::Instance, which also serves when there is no manager.
CameraMan* Rig() {
    GameManager* gm = GameManager::Instance.get();
    if (gm && gm->cameraMan) return gm->cameraMan.get();
    return CameraMan::Instance.get();
}

}  // namespace

engine::Vector2 ToolCursor::CursorPos() {
    if (standIn) return standIn();
    if (GameCursor* c = GameCursor::Instance.get()) return c->cursorPos;
    engine::Vector2 mouse = engine::Input::mousePosition();
    if (engine::Camera* cam = engine::Camera::main()) {
        engine::Vector3 p = cam->ScreenToWorldPoint({mouse.x, mouse.y, 0});
        return {p.x, p.y};
    }
    return mouse;
}

engine::Vector2 ToolCursor::AdjustedPos() {
    if (standIn) return standIn();
    if (GameCursor* c = GameCursor::Instance.get()) return c->adjustedPos;
    return CursorPos();
}

bool ToolCursor::CantPlaceObj() {
    GameCursor* c = GameCursor::Instance.get();
    return c && c->cantPlaceObj;
}

bool ToolCursor::MouseMode() {
    if (GameCursor* c = GameCursor::Instance.get()) return c->mouseMode;
    GameManager* gm = GameManager::Instance.get();
    return gm && gm->mouseMode;
}

bool ToolCursor::AllowDpad() {
    GameCursor* c = GameCursor::Instance.get();
    return !c || c->allowDpad;
}

void ToolCursor::ShowCursor() {
    if (GameCursor* c = GameCursor::Instance.get()) c->ShowCursor();
}

void ToolCursor::HideCursor() {
    if (GameCursor* c = GameCursor::Instance.get()) c->HideCursor();
}

void ToolCamera::SetCameraMovePercent(float percent) {
    if (GameCamera* cam = Cam()) cam->cameraMovePercent = percent;
}

void ToolCamera::SetTimeSlowFreezeCam(float value) {
    if (GameCamera* cam = Cam()) cam->timeSlowFreezeCam = value;
}

void ToolCamera::HoldPosition(int holdFrames) {
    if (CameraMan* rig = Rig()) rig->HoldPosition(holdFrames);
}

void ToolCamera::SmoothLookAtPlayer(float time, bool unscaledTime) {
    if (CameraMan* rig = Rig()) rig->SmoothLookAtPlayer(time, unscaledTime);
}

// Points at the rig's own field, so a write takes effect on the rig directly. Fetch it again for
// each use, as the debug keys do, because it is valid only as long as the rig.
engine::Vector2* ToolCamera::PlayerCameraOffset() {
    CameraMan* rig = Rig();
    return rig ? &rig->playerCameraOffset : nullptr;
}

void ToolCamera::PlaceRig(engine::Vector3 position) {
    if (CameraMan* rig = Rig()) rig->transform().SetPosition(position);
}

engine::Transform* ToolLevel::RotationContainer() {
    engine::World* w = engine::World::CurrentOrNull();
    HeroRotatingLevel* rl = w ? w->FindObjectOfType<HeroRotatingLevel>() : nullptr;
    return rl ? rl->RotationContainer() : nullptr;
}

bool ToolLevel::BalloonPlaced() {
    engine::World* w = engine::World::CurrentOrNull();
    if (!w) return false;
    // The template carries a BalloonCO as well, so counting it would report a balloon before one
    // is placed. Inactive objects and those already marked for destruction are skipped too.
    for (engine::GameObject* go : w->objects())
        if (!go->isTemplate() && !go->destroyRequested() && go->activeInHierarchy() &&
            go->GetComponent<BalloonCO>())
            return true;
    return false;
}

// The hooks are static and outlive a single test, so one left filled would leak into the next.
void ResetToolLinks() {
    ToolCursor::standIn = nullptr;
    ToolLevel::balloonPresent = nullptr;
    ToolLevel::addBerry = nullptr;
}
