/*
 * Reads one bound control from the engine's input state for the current frame. ReadBoundControl
 * chooses the device by layout: each gamepad goes through ReadPad and the results are folded
 * together by Merge, while keyboard and mouse give a single reading. Stick values pass through the
 * dead zone before an axis is taken from them. Nothing is remembered between calls.
 */
#include "core/input/input_devices.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"

namespace input_devices {

namespace {

ControlSample Button(bool held, bool down, bool up) {
    return {held ? 1.0f : 0.0f, down, up};
}

// Compares by size but keeps the sign, so 0.3 and -0.8 give -0.8; on a tie the earlier pad stays.
// Edges are combined separately, so a press on one pad counts even while another holds the
// control.
void Merge(ControlSample& best, const ControlSample& s) {
    if (std::fabs(s.value) > std::fabs(best.value)) best.value = s.value;
    best.wentDown |= s.wentDown;
    best.wentUp |= s.wentUp;
}

// Returns both axes even when one is wanted, because the dead zone depends on the length of the
// whole vector.
engine::Vector2 Stick(const engine::Gamepad& pad, engine::PadAxis axis) {
    const bool left = axis == engine::PadAxis::LeftX || axis == engine::PadAxis::LeftY;
    return ApplyStickDeadZone(left ? pad.leftStick() : pad.rightStick());
}

bool IsX(engine::PadAxis axis) {
    return axis == engine::PadAxis::LeftX || axis == engine::PadAxis::RightX;
}

ControlSample ReadPad(const engine::Gamepad& pad, const BindingPath& path) {
    switch (path.kind) {
        case BoundControlKind::PadButton: {
            auto b = static_cast<engine::PadButton>(path.code);
            return Button(pad.GetButton(b), pad.GetButtonDown(b), pad.GetButtonUp(b));
        }
        case BoundControlKind::PadTrigger: {
            auto axis = static_cast<engine::PadAxis>(path.code);
            auto b = axis == engine::PadAxis::LeftTrigger ? engine::PadButton::LeftTrigger
                                                          : engine::PadButton::RightTrigger;
            // The value is analogue, but the edges come from the trigger's button counterpart.
            return {pad.axis(axis), pad.GetButtonDown(b), pad.GetButtonUp(b)};
        }
        case BoundControlKind::PadStickAxis: {
            auto axis = static_cast<engine::PadAxis>(path.code);
            engine::Vector2 v = Stick(pad, axis);
            return {IsX(axis) ? v.x : v.y, false, false};
        }
        case BoundControlKind::PadStickDir: {
            auto axis = static_cast<engine::PadAxis>(path.code);
            engine::Vector2 v = Stick(pad, axis);
            // With sign -1 a reading of -0.6 becomes 0.6; with sign 1 it stays negative and the
            // clamp makes it 0, so opposite directions are never both active.
            float along = (IsX(axis) ? v.x : v.y) * static_cast<float>(path.sign);
            return {std::clamp(along, 0.0f, 1.0f), false, false};
        }
        default:
            return {};
    }
}

}  // namespace

engine::Vector2 ApplyStickDeadZone(engine::Vector2 raw) {
    const float length = raw.magnitude();
    // Also keeps a zero length away from the division below.
    if (length <= kStickDeadZone) return {};
    // A length of 0.525 gives (0.525 - 0.125) / 0.8 = 0.5. Dividing by the length afterwards keeps
    // the direction and changes only the size.
    const float scaled =
        std::min(1.0f, (length - kStickDeadZone) / (kStickFullPush - kStickDeadZone));
    return raw * (scaled / length);
}

ControlSample ReadBoundControl(const BindingPath& path) {
    const engine::InputState& in = engine::Input::state();
    ControlSample best;
    switch (path.layout) {
        case InputDeviceLayout::Gamepad:
            // With no pad connected the loop does nothing and the sample stays at zero.
            for (const engine::Gamepad& pad : in.gamepads()) Merge(best, ReadPad(pad, path));
            break;
        case InputDeviceLayout::Keyboard:
            if (path.kind == BoundControlKind::Key) {
                auto k = static_cast<engine::Key>(path.code);
                best = Button(in.GetKey(k), in.GetKeyDown(k), in.GetKeyUp(k));
            }
            break;
        case InputDeviceLayout::Mouse:
            if (path.kind == BoundControlKind::MouseButton) {
                auto b = static_cast<engine::MouseButton>(path.code);
                best =
                    Button(in.GetMouseButton(b), in.GetMouseButtonDown(b), in.GetMouseButtonUp(b));
            }
            break;
        case InputDeviceLayout::None:
            break;
    }
    return best;
}

}  // namespace input_devices
