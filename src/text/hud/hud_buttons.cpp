/*
 * Runs an iOS pause button that leaves the view while the game is paused, and shifts a HUD element
 * once at start according to the input mode. PauseIOS destroys its object on other platforms and
 * otherwise attaches to the camera, if there is one, to keep its place on screen.
 */
#include "text/hud/hud_buttons.h"

#include "core/camera/game_camera.h"
#include "core/manager/game_manager.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"

using engine::Vector3;

namespace {
const Vector3 kOutOfView{10, 10, 10};
}

void PauseIOS::Start() {
    GameManager* gm = GameManager::Instance.get();
    if (!gm || gm->platform != "ios") {
        engine::Destroy(&gameObject());
        return;
    }
    Button::Start();
    if (GameCamera* cam = gm->cam.get())
        transform().SetParent(&cam->transform(), false);
    transform().SetLocalPosition({buttonPos.x, buttonPos.y, 5});
}

void PauseIOS::ButtonActivate() {
    if (GameManager* gm = GameManager::Instance.get()) gm->PauseGame(true, false);
    transform().SetPosition(transform().position() + kOutOfView);
    hidden = true;
}

void PauseIOS::Update() {
    GameManager* gm = GameManager::Instance.get();
    if (gm && gm->pause) return;
    if (hidden) {
        // Undoes exactly the shift made in ButtonActivate. `hidden` limits this to once per press;
        // without it the button would drift by 10 units on each axis every frame.
        transform().SetPosition(transform().position() - kOutOfView);
        hidden = false;
    }
    ButtonUpdate();
}

void MoveOnConsole::Start() {
    GameManager* gm = GameManager::Instance.get();
    if (!gm) return;
    engine::Transform& t = transform();
    Vector3 p = t.localPosition();
    if (gm->debugMode) p = p + Vector3{mobileMoveDebugMode.x, mobileMoveDebugMode.y, 0};
    // The offsets add up: an element at (1, 1) with a debug offset of (0, 1) and a mode offset of
    // (2, 0) ends at (3, 2).
    const engine::Vector2 m = gm->dpadMode ? mobileMoveJoystic : mobileMove;
    t.SetLocalPosition(p + Vector3{m.x, m.y, 0});
}
