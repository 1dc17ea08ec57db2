/*
 * Fits an object to the camera view, shrinks a border during docked scene transitions, and raises
 * a flag on the game manager while its marker is active. Each component reaches the game through
 * GameManager and does nothing when it is absent.
 */
#include "core/camera/screen_helpers.h"

#include "core/camera/game_camera.h"
#include "core/flow/level_transitions.h"
#include "core/manager/game_manager.h"
#include "core/save/named_members.h"
#include "engine/object/transform.h"

void LocalScaleViaScreenRes::SetLocalScaleViaScreenResolution() {
    GameManager* gm = GameManager::Instance.get();
    GameCamera* cam = gm ? gm->cam.get() : nullptr;
    if (!cam) return;
    const engine::Vector2 size = cam->GetCameraSize(0);
    engine::Vector3 s = transform().localScale();
    transform().SetLocalScale({s.x * size.x, s.y * size.y, 0});
}

void SwitchBorderTransition::Start() {
    gm = GameManager::Instance.get();
}

void SwitchBorderTransition::Update() {
    if (!gm) return;
    const bool docked = gm->debugSwitchDockedMode || gm->GetSwitchMode() == "docked";
    // Undocked play stops here only at full size, so a border already shrunk when the console
    // leaves the dock is still restored once the transition ends.
    if (!docked && fullsize) return;
    bool transitioning = false;
    // A missing member counts as no transition.
    if (LevelTransitions* t = gm->transitions.get())
        transitioning = named_members::GetBool(*t, "transitioning").value_or(false);
    if (transitioning && fullsize) {
        transform().SetLocalScale({0.97f, 0.97f, 0.97f});
        fullsize = false;
    } else if (!transitioning && !fullsize) {
        transform().SetLocalScale({1, 1, 1});
        fullsize = true;
    }
}

void SwitchChangeScreenSizeOK::Awake() {
    if (GameManager* gm = GameManager::Instance.get()) gm->switchScreenScaleOk = true;
}

void SwitchChangeScreenSizeOK::OnDisable() {
    if (GameManager* gm = GameManager::Instance.get()) gm->switchScreenScaleOk = false;
}
