// The cursor's positioning step: input modes, stick and D-pad movement, motion aiming, the
// touch step, the clamps and the grid points.
#include <algorithm>
#include <vector>

#include "core/camera/game_camera.h"
#include "core/camera/pixel_perfect_renderer.h"
#include "core/cursor/game_cursor.h"
#include "core/input/input_manager.h"
#include "core/input/player_inputs.h"
#include "core/input/pointer_steps.h"
#include "core/manager/game_manager.h"
#include "core/math/game_math.h"
#include "core/touch/multi_touch_manager.h"
#include "core/touch/touch_input.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/time/time.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// Compared with squared lengths, so the real threshold is its square root: a change shorter than
// about 0.00001 counts as no movement.
constexpr float kTiny = 9.9999994e-11f;

bool NonZero(Vector2 v) {
    return v.x != 0 || v.y != 0;
}

}  // namespace

// Chooses the input mode first, then moves the pointer in that mode, and looks at the mouse last,
// so that a mouse movement can override the result. With all three mode flags false the stick
// drives the pointer.
void GameCursor::PositioningStep() {
    if (!cursor) BuildCursorObject();
    const PlayerInputs* in = playerInputs;
    const Vector2 right = in ? in->RightStick.Value() : Vector2{};
    const Vector2 left = in ? in->LeftStick.Value() : Vector2{};
    const bool dpadPressed = in && (in->DpadRight.WasPressed() || in->DpadLeft.WasPressed() ||
                                    in->DpadDown.WasPressed() || in->DpadUp.WasPressed());
    if (NonZero(right) || NonZero(left)) {
        mouseMode = dpadMode = touchMode = false;
    } else if (!snapDpad && allowDpad && dpadPressed) {
        mouseMode = dpadMode = touchMode = false;
    }
    if (snapDpad && allowDpad && dpadPressed) {
        // Only the press that enters D-pad mode aligns the pointer to the grid; DpadMovement then
        // adds its half-unit step in the same pass.
        if (!dpadMode) cursorPos = SnapToGrid2(cursorPos, 1);
        dpadMode = true;
        touchMode = false;
        mouseMode = false;
    }
    // Grid stepping is limited to gameplay levels without grab mode. Elsewhere the D-pad feeds
    // JoystickMovement and StepToTarget instead.
    if (gm && (!gm->gameplayLevel || gm->grabMode)) dpadMode = false;
    if (right.sqrMagnitude() >= kTiny || left.sqrMagnitude() >= kTiny) dpadMode = false;
    if (!mouseMode && !lockInPlace) {
        if (dpadMode)
            DpadMovement();
        else
            JoystickMovement();
    }
    // Runs after the movement above, so a target that is found replaces the stick result.
    if (dpadPressed && allowDpad && !dpadMode) StepToTarget();
    MotionAiming();

    const Vector2 mouse = engine::Input::mousePosition();
    if ((mouse - lastMousePosition).sqrMagnitude() >= kTiny) mouseMode = true;
    // Stored before the early return below, so mouse travel made while the mouse is disabled is
    // not taken for a new movement later.
    lastMousePosition = mouse;
    if (disableMouseOnSwitch) {
        mouseMode = false;
        return;
    }
    if (mouseMode) {
        touchMode = false;
        float width = 1280;
        if (engine::RenderSystem* rs = engine::RenderSystem::Find())
            width = static_cast<float>(rs->screenSize().x);
        Vector2 stretched = mouse;
        // Stretches x about the middle of the window. For a width of 1280 and mouse x of 960, a
        // factor of 1 keeps 960 and 0.5 gives 800.
        stretched.x = screenStrechVal * (mouse.x - width / 2) + width / 2;
        cursorPos = GameScreenToWorld(stretched);
        camRelativeCursosPos = cursorPos - MainCameraPos();
        if (debugForceTouchMode) touchMode = true;
    }
}

void GameCursor::StepToTarget() {
    if (!gm || gm->gameplayLevel || touchMode || lockInPlace || !playerInputs) return;
    // A menu's selector placed the pointer in this frame or the last: the menu has the D-pad.
    if (menuPlacedFrame_ >= engine::Time::frameCount - 1) return;
    std::vector<PointerTarget*> ready;
    for (PointerTarget* t : engine::World::Current().FindObjectsOfType<PointerTarget>())
        if (t->PointerTargetReady()) ready.push_back(t);
    if (ready.empty()) return;
    std::vector<Vector2> points;
    int on = -1;
    for (PointerTarget* t : ready) {
        // The index is taken before the push, so it matches this target's entry in points. The
        // first target under the pointer wins, and -1 means there is none.
        if (on < 0 && t->PointerTargetHas(adjustedPos)) on = static_cast<int>(points.size());
        points.push_back(t->PointerTargetPoint());
    }
    const int next = pointer_steps::Step(points, on, playerInputs->DpadStepPressed());
    if (next < 0) return;
    cursorPos = points[static_cast<size_t>(next)];
    // Keeps the next stick step at the target, since that step rebuilds the position from this
    // offset.
    camRelativeCursosPos = cursorPos - GameCameraPos();
    mouseMode = false;
}

// Smooths the combined stick and D-pad input into a velocity and moves the pointer by it. Unscaled
// time keeps the pointer moving while the game's time scale is zero.
void GameCursor::JoystickMovement() {
    cursorPos = lastCursorPos;
    const PlayerInputs* in = playerInputs;
    Vector2 v;
    if (in) {
        v = in->RightStick.Value() + in->LeftStick.Value();
        if (allowDpad) v += in->Dpad.Value() * (gm ? gm->dpadMoveSpeedModifier : 1.0f);
    }
    const float dt = engine::Time::unscaledDeltaTime;
    cursorVelocity = engine::mathf::SmoothDamp(cursorVelocity, v, cursorVelocitySmoothing, 0.05f,
                                               engine::mathf::Infinity, dt);
    // A released axis stops at once instead of gliding.
    if (v.x == 0) cursorVelocity.x = 0;
    if (v.y == 0) cursorVelocity.y = 0;
    // At velocity 1, a frame of 0.02 s, cursorSpeed 7 and a setting of 1, the step is 0.14 units.
    const Vector2 d = cursorVelocity * dt * cursorSpeed * (gm ? gm->cursorSpeed : 1.0f);
    cursorPos += d;
    const bool leftTrigger = in && in->LeftTrigger.IsPressed();
    const bool stayInWorld =
        !motionJoyCompatable && (leftTrigger || (gm && gm->noRelativeScreenMoveCursorMode));
    // Replaces the world-space sum above with one relative to the camera, so a scrolling camera
    // carries the pointer along. With motionJoyCompatable set, this branch is always taken.
    if (!stayInWorld) cursorPos = GameCameraPos() + camRelativeCursosPos + d;
    const bool motionAiming = gm && gm->motionControlMode && !gm->handheldMode;
    // While motion aiming is on, MotionAiming clamps after it has added the aim.
    if (!motionAiming) ClampToScreen();
    // Taken after the clamp, so pushing against an edge does not pile up distance that would have
    // to be undone first.
    camRelativeCursosPos = cursorPos - GameCameraPos();
}

// Blends from the longest to the shortest interval. With the default times, p = 0 gives 0.09 s, p
// = 1/3 gives 0.06 s and p = 1 gives 0 s.
float GameCursor::DpadTick(float speedSetting) const {
    const float p = engine::mathf::Clamp01(Math::PercentBetween(0.25f, 2.5f, speedSetting));
    return nextTimeMax + (nextTimeMin - nextTimeMax) * p;
}

// A press moves half a unit at once, and holding repeats that step. The first repeat waits longer:
// with a tick of 0.06 s and a multiplier of 2.5 it comes after about 0.15 s, the later ones about
// 0.06 s apart.
void GameCursor::DpadMovement() {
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
    Vector2 s;
    // Every direction pressed in this frame counts, so right and up together give one diagonal
    // step.
    for (const auto& d : dirs)
        if (d.control.WasPressed()) {
            nextTimer = tick * initalMultiplier;
            s += d.dir * 0.5f;
        }
    // The order of dirs decides which held direction repeats: right, left, up, then down. At most
    // one repeat happens per frame, however long the frame was.
    for (const auto& d : dirs) {
        if (!d.control.IsPressed()) continue;
        nextTimer -= engine::Time::unscaledDeltaTime;
        if (nextTimer < 0) {
            nextTimer = tick;
            s += d.dir * 0.5f;
        }
        break;  // only the first held direction repeats
    }
    cursorPos += s;
    const bool leftTrigger = in->LeftTrigger.IsPressed();
    if (!(leftTrigger || (gm && gm->noRelativeScreenMoveCursorMode)))
        cursorPos = GameCameraPos() + camRelativeCursosPos + s;
    ClampToScreen();
    // Snapping comes after the clamp, and the offset is saved from the snapped position.
    if (leftTrigger) cursorPos = SnapToGrid2(cursorPos, 1);
    camRelativeCursosPos = cursorPos - GameCameraPos();
}

// Places the pointer at the aim plus an offset, then derives the offset again from where the clamp
// left it. With aim 5, offset 2 and an edge at 6, the pointer stops at 6 and the offset becomes 1,
// so moving the aim back to 4 brings the pointer to 5 at once.
void GameCursor::MotionAiming() {
    if (!gm || !gm->motionControlMode || gm->touchMode || gm->handheldMode) return;
    InputManager* input = im.get();
    const Vector2 aim = input ? input->cursorMotionPos : Vector2{};
    if (input && input->motionControlsActive)
        SetCursorPos(aim + (motionJoyCompatable ? camRelativeCursosPos : motionRelativeOffset));
    ClampToScreen();
    motionRelativeOffset = cursorPos - aim;
    // Sharing the offset lets the stick shift the aim, because JoystickMovement adds its step to
    // the same field.
    if (motionJoyCompatable) camRelativeCursosPos = motionRelativeOffset;
    const PlayerInputs* in = playerInputs;
    if ((in && (in->RightBumper.WasPressed() || in->LeftBumper.WasPressed())) || gm->blackout) {
        // Either bumper, or a blackout for as long as it lasts, clears every offset, so the next
        // stick step starts from the camera's position.
        cursorPos = lastCursorPos = camRelativeCursosPos = motionRelativeOffset = Vector2{};
        if (input) input->SetSwitchAimZeroPoint();
    }
}

// Can run several times in a frame, from LateUpdate and from each button's update, so that buttons
// test the current finger position. Repeating it with the same finger gives the same place.
void GameCursor::MultiTouchPosition() {
    const PlayerInputs* in = playerInputs;
    // A button press in this frame only keeps touch mode from starting; it does not end it.
    const bool anyButton = in && in->allButtons.WasPressed();
    // A finger takes over from the mouse until the mouse moves again; otherwise touch mode would
    // last only while a finger is down and the touch controls would blink between taps.
    if (touch_input::touchCount() >= 1 && !touchMode && !anyButton) {
        touchMode = true;
        mouseMode = false;
    }
    // Falls back to the current instance when Start found no touch manager.
    MultiTouchManager* tm = touchManager ? touchManager.get() : MultiTouchManager::Instance.get();
    if (!tm || !tm->enabled() || !touchMode) return;
    // With no prime finger the pointer stays where the last touch left it.
    if (const TouchRecord* t = tm->ChoosePrimeFinger()) {
        SetCursorPos(GameScreenToWorld(t->position));
        camRelativeCursosPos = cursorPos - GameCameraPos();
    }
}

// The view's edges are those of the game picture: at a screen scale below 1 the window's edges
// lie outside it.
void GameCursor::ClampToScreen() {
    engine::Camera* main = engine::Camera::main();
    if (!main) return;
    // Viewport coordinates run from 0 to 1 across the picture, so x = 1.2 becomes 1, the right
    // edge. The depth in v.z is kept for the conversion back.
    Vector3 v = main->WorldToViewportPoint({cursorPos.x, cursorPos.y, 0});
    v.x = engine::mathf::Clamp01(v.x);
    v.y = engine::mathf::Clamp01(v.y);
    cursorPos = main->ViewportToWorldPoint(v);
}

void GameCursor::MouseClamp() {
    if (!mouseMode || !gm) return;
    const Vector2 c = MainCameraPos();
    // Outside SNES mode the width comes from the game camera's bounds; without that camera it is
    // 0, which pins x to the main camera's centre. A width of 20 around x = 5 allows -5 to 15.
    const float halfW =
        gm->snesMode ? gm->snesScreenSize.x / 2 : (cam ? cam->cameraBounds.size().x / 2 : 0.0f);
    const float halfH = gm->screenSize.y / 2;
    cursorPos.x = std::clamp(cursorPos.x, c.x - halfW, c.x + halfW);
    cursorPos.y = std::clamp(cursorPos.y, c.y - halfH, c.y + halfH);
}

// Rounds to the nearest grid point and shifts right and down from it. With a grid of 0.5, (1.3,
// 1.3) rounds to (1.5, 1.5) and gives (1.745, 1.255). The grid size must not be zero, as it is a
// divisor.
Vector2 GameCursor::SnapToGrid2(Vector2 pos, float gridSizeAdjust) const {
    const float g = (gm ? gm->gridSize : 0.5f) * gridSizeAdjust;
    Vector2 p{engine::mathf::Round(pos.x / g) * g, engine::mathf::Round(pos.y / g) * g};
    return p + Vector2{0.245f, -0.245f};
}

Vector2 GameCursor::SnapToGrid(Vector2 pos, float gridSizeAdjust) const {
    const float g = (gm ? gm->gridSize : 0.5f) * gridSizeAdjust;
    Vector2 p{engine::mathf::Round(pos.x / g) * g, engine::mathf::Round(pos.y / g) * g};
    const float lastMoveX = cam ? cam->GetLastCamMove().x : 0.0f;
    p.y += -0.24f;
    // The side depends on the camera's last move: after a move to the right, a grid point at 1.5
    // gives 1.26; after a move to the left or none, it gives 1.74.
    p.x += lastMoveX > 0 ? -0.24f : 0.24f;
    return p;
}

void GameCursor::SnapRelativeCam() {
    camRelativeCursosPos = SnapToGrid(cursorPos, 1) - MainCameraPos() + Vector2{0, 0.001f};
}
