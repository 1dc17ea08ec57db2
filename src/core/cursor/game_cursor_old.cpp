/*
 * Turns stick, D-pad, mouse and touch input into one pointer position, settled in each LateUpdate.
 * Sticks and D-pad move camRelativeCursosPos, an offset from the main camera, while mouse and
 * touch write the world position cursorPos directly; code that changes one has to refresh the
 * other or the next step starts from a stale spot. PositioningStep chooses the mode and moves the
 * pointer, MouseClamp and MultiTouchPosition then correct cursorPos, and SetCursorPos hands the
 * result to the cursor object that Start builds.
 */
#include "core/cursor/game_cursor_old.h"

#include <algorithm>

#include "core/camera/game_camera.h"
#include "core/camera/pixel_perfect_renderer.h"
#include "core/cursor/cursor_hands.h"
#include "core/cursor/cursor_state.h"
#include "core/input/input_manager.h"
#include "core/input/player_inputs.h"
#include "core/manager/game_manager.h"
#include "core/touch/multi_touch_manager.h"
#include "core/touch/touch_input.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/runtime.h"
#include "engine/time/time.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// Compared with squared lengths, so it stands for a movement of about 0.00001.
constexpr float kTiny = 9.9999994e-11f;

Vector2 MainCameraPos() {
    engine::Camera* main = engine::Camera::main();
    return main ? Vector2(main->transform().position()) : Vector2{};
}

// The game camera on the main camera (the legacy cursor keeps no reference of its own).
GameCamera* MainGameCamera() {
    engine::Camera* main = engine::Camera::main();
    return main ? main->GetComponent<GameCamera>() : nullptr;
}

}  // namespace

// The first instance keeps the slot. A later one flags itself as well as asking to be destroyed,
// so its OnEnable, Start and LateUpdate do nothing if they still run.
void GameCursorOld::Awake() {
    if (Instance && Instance.get() != this) {
        duplicate_ = true;
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
}

void GameCursorOld::OnDestroy() {
    // A duplicate being destroyed must not clear the slot that the first instance holds.
    if (Instance.get() == this) Instance.reset();
}

void GameCursorOld::OnEnable() {
    if (duplicate_) return;
    InputManager* im = InputManager::Instance.get();
    playerInputs = im ? im->playerInputs.get() : nullptr;
}

void GameCursorOld::Start() {
    if (duplicate_) return;
    gm = GameManager::Instance;
    touchManager = MultiTouchManager::Instance;
    // Seeded here so that the resting mouse isn't taken for a moved one on the first frame, which
    // would switch to mouse mode.
    lastMousePosition = engine::Input::mousePosition();
    BuildCursorObject();
    if (GameManager* g = gm.get()) mouseMode = g->mouseMode;
}

// On failure the cursor reference stays empty, and PositioningStep tries again the next time it
// runs.
void GameCursorOld::BuildCursorObject() {
    std::string error;
    engine::GameObject* source = engine::Runtime::Current().loader().Template(kTemplate, error);
    if (!source) {
        engine::Log::Error(std::string("GameCursorOld: cannot build the cursor from \"") +
                           kTemplate + "\": " + error);
        return;
    }
    const Vector2 at = MainCameraPos();
    engine::GameObject* made = engine::Instantiate(*source, Vector3{at.x, at.y, 0});
    cursor = made;
    cursorSr = made->GetComponent<engine::SpriteRenderer>();
    hands = made->GetComponent<CursorHands>();
}

engine::SpriteRenderer* GameCursorOld::Sprite() { return cursor_state::Sprite(cursor, cursorSr); }

void GameCursorOld::LateUpdate() {
    if (duplicate_) return;
    GameManager* g = gm.get();
    // In touch mode the pad and mouse are ignored and cursorPos keeps its last value until the
    // touch step replaces it.
    if (!(g && g->touchMode)) PositioningStep();
    MouseClamp();
    MultiTouchPosition();
    SetCursorPos(cursorPos);
    if (g) {
        g->mouseMode = mouseMode;
        if (g->hideCursor)
            if (engine::SpriteRenderer* sr = Sprite()) sr->SetEnabled(false);
    }
}

void GameCursorOld::PositioningStep() {
    if (!cursor) BuildCursorObject();
    const PlayerInputs* in = playerInputs;
    const Vector2 right = in ? in->RightStick.Value() : Vector2{};
    const Vector2 left = in ? in->LeftStick.Value() : Vector2{};
    if (right.x != 0 || right.y != 0 || left.x != 0 || left.y != 0) mouseMode = dpadMode = false;
    if (in && (in->DpadRight.WasPressed() || in->DpadLeft.WasPressed() ||
               in->DpadDown.WasPressed() || in->DpadUp.WasPressed())) {
        dpadMode = true;
        mouseMode = false;
    }
    // Outside gameplay levels the D-pad isn't stepped: its value goes into StickMovement, which
    // moves the cursor smoothly.
    if (gm && !gm->gameplayLevel) dpadMode = false;
    // Tested after the D-pad presses, so a deflected stick wins when both are used in one frame.
    if (right.sqrMagnitude() >= kTiny || left.sqrMagnitude() >= kTiny) dpadMode = false;
    if (!mouseMode && !lockInPlace) {
        if (dpadMode)
            DpadMovement();
        else
            StickMovement();
    }

    const Vector2 mouse = engine::Input::mousePosition();
    // Only a mouse that has moved takes over, and it does so after the pad step, so it wins the
    // frame. Mouse mode then lasts until a stick or the D-pad is used.
    if ((mouse - lastMousePosition).sqrMagnitude() >= kTiny) mouseMode = true;
    lastMousePosition = mouse;
    if (mouseMode) {
        float width = 1280;
        if (engine::RenderSystem* rs = engine::RenderSystem::Find())
            width = static_cast<float>(rs->screenSize().x);
        Vector2 stretched = mouse;
        // Scales x about the screen's centre, which stays fixed. With width 1280 and a factor of
        // 1.1, x 1000 becomes 1.1 * 360 + 640 = 1036.
        stretched.x = screenStrechVal * (mouse.x - width / 2) + width / 2;
        cursorPos = GameScreenToWorld(stretched);
        // Keeps the offset in step, so a later switch to the stick carries on from the mouse's
        // spot.
        camRelativeCursosPos = cursorPos - MainCameraPos();
    }
}

void GameCursorOld::StickMovement() {
    const PlayerInputs* in = playerInputs;
    Vector2 v;
    if (in) v = in->RightStick.Value() + in->LeftStick.Value() + in->Dpad.Value();
    const float dt = engine::Time::unscaledDeltaTime;
    // Unscaled time keeps the cursor moving while the time scale is 0. cursorVelocitySmoothing is
    // SmoothDamp's own state between frames and must not be reset in between.
    cursorVelocity = engine::mathf::SmoothDamp(cursorVelocity, v, cursorVelocitySmoothing, 0.05f,
                                               engine::mathf::Infinity, dt);
    // An axis without input stops at once instead of gliding out through the smoothing.
    if (v.x == 0) cursorVelocity.x = 0;
    if (v.y == 0) cursorVelocity.y = 0;
    const Vector2 step = cursorVelocity * dt * cursorSpeed * (gm ? gm->cursorSpeed : 1.0f);
    // With the left trigger held the cursor keeps its spot in the world as the camera moves.
    if (in && in->LeftTrigger.IsPressed())
        camRelativeCursosPos = (cursorPos - MainCameraPos()) + step;
    else
        camRelativeCursosPos += step;
    // The offset is clamped before cursorPos is derived from it, so the world position obeys the
    // same bounds.
    RelativeClamp();
    cursorPos = MainCameraPos() + camRelativeCursosPos;
}

float GameCursorOld::DpadTick(float speedSetting) const {
    // Maps the setting 0.25..2.5 to 0..1, then blends from 1.5 to 0.4 times nextTime. With
    // nextTime 0.06, setting 0.25 gives 0.09 s, 1 gives 0.068 s and 2.5 gives 0.024 s.
    const float p = engine::mathf::Clamp01((speedSetting - 0.25f) / 2.25f);
    return nextTime * 1.5f + (nextTime * 0.4f - nextTime * 1.5f) * p;
}

void GameCursorOld::DpadMovement() {
    const PlayerInputs* in = playerInputs;
    if (!in) return;
    const float tick = DpadTick(gm ? gm->cursorSpeed : 1.0f);
    const struct {
        const InputPlayerAction& control;
        Vector2 dir;
    } dirs[] = {{in->DpadRight, Vector2::right()},
                {in->DpadLeft, Vector2::left()},
                {in->DpadUp, Vector2::up()},
                {in->DpadDown, Vector2::down()}};
    for (const auto& d : dirs)
        if (d.control.WasPressed()) {
            // Each new press moves half a unit at once, so two directions pressed together step
            // diagonally. The first repeat waits longer: at speed 1 and the default multiplier, 3
            // * 0.068 = 0.204 s.
            camRelativeCursosPos += d.dir * 0.5f;
            nextTimer = tick * initalMultiplier;
        }
    for (const auto& d : dirs) {
        if (!d.control.IsPressed()) continue;
        // Only the first held direction repeats, counting from the frame after its press.
        if (!d.control.WasPressed()) {
            nextTimer -= engine::Time::unscaledDeltaTime;
            if (nextTimer < 0) {
                nextTimer = tick;
                camRelativeCursosPos += d.dir * 0.5f;
            }
        }
        break;
    }
    // SnapRelativeCam reads cursorPos, so the world position has to be refreshed from the new
    // offset before any snapping.
    cursorPos = MainCameraPos() + camRelativeCursosPos;
    const bool leftTrigger = in->LeftTrigger.IsPressed();
    if (leftTrigger)
        cursorPos = SnapToGrid(cursorPos, 1);
    else if (alwaysLockInWorldSpace)
        SnapRelativeCam();
    if (leftTrigger) SnapRelativeCam();
    RelativeClamp();
    if (!leftTrigger) cursorPos = MainCameraPos() + camRelativeCursosPos;
}

void GameCursorOld::RelativeClamp() {
    GameCamera* cam = MainGameCamera();
    if (!cam) return;
    const Vector3 size = cam->cameraBounds.size();
    const float hw = size.x / 2, hh = size.y / 2;
    Vector2& p = camRelativeCursosPos;
    // std::clamp needs its low bound at or below its high one, so boundsBuffer must not exceed
    // half the camera width.
    p.x = std::clamp(p.x, -(hw - boundsBuffer), hw - boundsBuffer);
    if (gm && gm->snesMode) {
        const float sx = gm->snesScreenSize.x / 2;
        if (p.x > sx - boundsBuffer) p.x = sx;
        if (p.x < -(sx - boundsBuffer)) p.x = -sx;
    }
    if (p.y > hh - boundsBuffer - 0.25f) p.y = hh - boundsBuffer - 0.249f;
    if (p.y < -hh + boundsBuffer + 0.25f) {
        p.y = -hh + boundsBuffer + 0.251f;
        engine::Log::Info("happening");
    }
}

void GameCursorOld::MouseClamp() {
    if (!mouseMode || !gm) return;
    const GameCamera* cam = MainGameCamera();
    const Vector2 c = MainCameraPos();
    // Without a game camera, and outside snesMode, the half width is 0 and x is pinned to the
    // camera's centre.
    const float halfW =
        gm->snesMode ? gm->snesScreenSize.x / 2 : (cam ? cam->cameraBounds.size().x / 2 : 0.0f);
    const float halfH = gm->screenSize.y / 2;
    cursorPos.x = std::clamp(cursorPos.x, c.x - halfW, c.x + halfW);
    cursorPos.y = std::clamp(cursorPos.y, c.y - halfH, c.y + halfH);
}

// Runs after the mouse step and overrides it. With no finger down in a menu or pause, and no prime
// finger chosen, cursorPos stays as it was.
void GameCursorOld::MultiTouchPosition() {
    MultiTouchManager* tm = touchManager.get();
    if (!tm || !tm->enabled()) return;
    const bool running = gm && gm->gameplayLevel && !gm->pause;
    if (touch_input::touchCount() == 0 && running) {
        if (engine::Camera* main = engine::Camera::main())
            cursorPos = main->ViewportToWorldPoint({0.5f, 0.5f, 0});
    } else if (const TouchRecord* t = tm->ChoosePrimeFinger()) {
        cursorPos = GameScreenToWorld(t->position);
    }
    if (engine::SpriteRenderer* sr = Sprite()) sr->SetEnabled(false);
}

void GameCursorOld::SetCursorPos(Vector2 _pos) {
    cursor_state::Place(cursor, _pos, cursorPos, adjustedPos);
}

void GameCursorOld::SetMenuCursorPos(Vector2 _pos) {
    SetCursorPos(_pos);
    // Without this the next stick movement would rebuild cursorPos from the old offset and pull
    // the cursor back.
    camRelativeCursosPos = _pos - MainCameraPos();
}

engine::Transform* GameCursorOld::GetCursorObject() const {
    return cursor ? &cursor->transform() : nullptr;
}

void GameCursorOld::HideCursor() { cursor_state::Show(Sprite(), false, hidden); }

void GameCursorOld::ShowCursor() { cursor_state::Show(Sprite(), true, hidden); }

void GameCursorOld::DeactivateCursor() {
    HideCursor();
    SetEnabled(false);
    // Disabling the component first keeps LateUpdate from overwriting the parked position.
    cursorPos = adjustedPos = cursor_state::kParked;
}

void GameCursorOld::ActivateCursor() {
    ShowCursor();
    SetEnabled(true);
}

void GameCursorOld::SetCursorHand(const std::string& type) {
    if (CursorHands* h = hands.get()) h->SetCursor(type);
}

Vector2 GameCursorOld::SnapToGrid(Vector2 pos, float gridSizeAdjust) const {
    const float g = (gm ? gm->gridSize : 0.5f) * gridSizeAdjust;
    // Rounds to the nearest grid line, then shifts by 0.24. On a 0.5 grid that is under half a
    // cell, so snapping twice is harmless: x 1.1 becomes 1.24, and 1.24 rounds to 1.0 and gives
    // 1.24 again.
    Vector2 p{engine::mathf::Round(pos.x / g) * g, engine::mathf::Round(pos.y / g) * g};
    const GameCamera* cam = MainGameCamera();
    const float lastMoveX = cam ? cam->GetLastCamMove().x : 0.0f;
    p.y += -0.24f;
    // The shift goes left after a camera move to the right, and right otherwise, also when there
    // is no game camera.
    p.x += lastMoveX > 0 ? -0.24f : 0.24f;
    return p;
}

void GameCursorOld::SnapRelativeCam() {
    camRelativeCursosPos = SnapToGrid(cursorPos, 1) - MainCameraPos() + Vector2{0, 0.001f};
}
