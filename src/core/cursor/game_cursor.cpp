/*
 * Runs the pointer's life and its per-frame sequence. Awake registers a single instance, Start
 * collects the managers and builds the sprite object, and LateUpdate works out cursorPos before
 * placing the sprite and publishing the modes. The steps change cursorPos, while adjustedPos,
 * which buttons test against, is refreshed through SetCursorPos. A second offset,
 * camRelativeCursosPos, lets the pointer travel with the camera.
 */
#include "core/cursor/game_cursor.h"

#include "core/camera/game_camera.h"
#include "core/camera/pixel_perfect_renderer.h"
#include "core/cursor/cursor_hands.h"
#include "core/cursor/cursor_state.h"
#include "core/input/input_manager.h"
#include "core/manager/game_manager.h"
#include "core/touch/multi_touch_manager.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/runtime.h"
#include "engine/time/time.h"

using engine::Vector2;
using engine::Vector3;

void GameCursor::Awake() {
    if (Instance && Instance.get() != this) {
        // The flag makes OnEnable, Start and LateUpdate return early for as long as the rejected
        // object still exists, so it cannot replace the manager's cursor.
        duplicate_ = true;
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
    CursorPointer::SetCurrent(this);
}

void GameCursor::OnEnable() {
    if (duplicate_) return;
    im = InputManager::Instance.get();
    playerInputs = im ? im->playerInputs.get() : nullptr;
}

void GameCursor::Start() {
    if (duplicate_) return;
    gm = GameManager::Instance.get();
    if (gm) {
        cam = gm->cam.get();
        gm->cursor = this;
    }
    touchManager = MultiTouchManager::Instance.get();
    screenStrechVal = 1;
    lastMousePosition = engine::Input::mousePosition();
    BuildCursorObject();
    if (gm) {
        mouseMode = gm->mouseMode;
        dpadMode = gm->dpadMode;
        touchMode = gm->touchMode;
    }
    // Needs the mode copied just above. With a grid of 0.5, a pointer at (0, 0) starts at (0.245,
    // -0.245).
    if (dpadMode) cursorPos = SnapToGrid2(cursorPos, 1);
}

Vector2 GameCursor::MainCameraPos() const {
    engine::Camera* main = engine::Camera::main();
    return main ? Vector2(main->transform().position()) : Vector2{};
}

Vector2 GameCursor::GameCameraPos() const {
    if (cam) return cam->transform().position();
    return MainCameraPos();
}

// On failure this logs and leaves cursor null; PositioningStep then tries again on its next run,
// and until then adjustedPos simply equals cursorPos.
void GameCursor::BuildCursorObject() {
    std::string error;
    engine::GameObject* source = engine::Runtime::Current().loader().Template(kTemplate, error);
    if (!source) {
        engine::Log::Error(std::string("GameCursor: cannot build the cursor from \"") + kTemplate +
                           "\": " + error);
        return;
    }
    const Vector2 at = MainCameraPos();
    engine::GameObject* made = engine::Instantiate(*source, Vector3{at.x, at.y, 0});
    cursor = made;
    cursorSr = made->GetComponent<engine::SpriteRenderer>();
    hands = made->GetComponent<CursorHands>();
}

engine::SpriteRenderer* GameCursor::Sprite() { return cursor_state::Sprite(cursor, cursorSr); }

void GameCursor::LateUpdate() {
    if (duplicate_) return;
    if (debugForceTouchMode) {
        touchMode = true;
        if (gm) gm->touchMode = true;
    }
    // The order matters: the mouse clamp needs the new position, and a finger then overrides both,
    // so a touch position is not clamped by MouseClamp.
    PositioningStep();
    MouseClamp();
    MultiTouchPosition();
    const bool gmTouch = gm ? gm->touchMode : touchMode;
    // Touch mode hides the pointer by colour alone, leaving the renderer's enabled state and the
    // hidden flag to ShowCursor and HideCursor.
    if (engine::SpriteRenderer* sr = Sprite())
        sr->color = gmTouch ? engine::Color::clear() : engine::Color::white();
    SetCursorPos(cursorPos);
    if (gm) {
        gm->mouseMode = mouseMode;
        gm->dpadMode = dpadMode;
        gm->touchMode = touchMode;
        if (gm->hideCursor)
            if (engine::SpriteRenderer* sr = Sprite()) sr->SetEnabled(false);
    }
    // JoystickMovement starts from this value in the next frame.
    lastCursorPos = cursorPos;
}

void GameCursor::SetCursorPos(Vector2 _pos) {
    cursor_state::Place(cursor, _pos, cursorPos, adjustedPos);
}

void GameCursor::SetMenuCursorPos(Vector2 _pos) {
    menuPlacedFrame_ = engine::Time::frameCount;
    SetCursorPos(_pos);
    // Without the new offset, the next stick step would pull the pointer back to its old place
    // relative to the camera.
    camRelativeCursosPos = _pos - MainCameraPos();
}

engine::Transform* GameCursor::GetCursorObject() const {
    return cursor ? &cursor->transform() : nullptr;
}

void GameCursor::HideCursor() { cursor_state::Show(Sprite(), false, hidden); }

void GameCursor::ShowCursor() { cursor_state::Show(Sprite(), true, hidden); }

void GameCursor::DeactivateCursor() {
    HideCursor();
    SetEnabled(false);
    // Only the two fields are parked, not the sprite object. lastCursorPos and
    // camRelativeCursosPos keep their values, so stick movement resumes from the old place after
    // ActivateCursor.
    cursorPos = adjustedPos = cursor_state::kParked;
}

void GameCursor::ActivateCursor() {
    ShowCursor();
    SetEnabled(true);
}

void GameCursor::SetCursorHand(const std::string& type) {
    if (CursorHands* h = hands.get()) h->SetCursor(type);
}
