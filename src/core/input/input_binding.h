#pragma once
// Where a binding of the action map points: a device layout and a control on it, written
// "<Gamepad>/buttonSouth". Any connected device of that layout drives the binding. An empty path
// binds nothing.
#include <string>
#include <string_view>

enum class InputDeviceLayout { None, Gamepad, Keyboard, Mouse };

// How a control is read from the device state.
enum class BoundControlKind {
    None,
    PadButton,     // code: engine::PadButton
    PadTrigger,    // code: engine::PadAxis of the trigger; its button (edges) follows it
    PadStickAxis,  // code: engine::PadAxis; -1..1
    PadStickDir,   // code: engine::PadAxis; 0..1 towards `sign`
    Key,           // code: engine::Key
    MouseButton,   // code: engine::MouseButton
};

struct BindingPath {
    InputDeviceLayout layout = InputDeviceLayout::None;
    std::string control;  // "buttonSouth", "leftStick/x", "dpad/up", ...
    BoundControlKind kind = BoundControlKind::None;
    int code = 0;
    int sign = 1;  // stick directions: +1 right / up, -1 left / down

    bool empty() const { return layout == InputDeviceLayout::None; }
};

// Parses a binding path and finds its control; false with `error` set when the layout, the form
// or the control is unknown.
bool ParseBindingPath(std::string_view path, BindingPath& out, std::string& error);

// One frame of a bound control: its value (0..1 for buttons and stick directions, -1..1 for a
// stick axis) and whether it went down or up during the frame, so a tap shorter than a frame
// still counts.
struct ControlSample {
    float value = 0;
    bool wentDown = false;
    bool wentUp = false;
};
