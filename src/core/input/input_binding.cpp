/*
 * Turns a binding path such as "<Gamepad>/buttonSouth" into the layout, kind, code and sign that a
 * reader needs, so names are matched once and not at each sample. ParseBindingPath splits the text
 * and hands the part after the layout to the resolver of that layout. A resolver writes its result
 * only on a match, and its return value decides between success and an error. A failed parse
 * leaves the output empty.
 */
#include "core/input/input_binding.h"

#include <array>
#include <utility>

#include "engine/input/gamepad.h"
#include "engine/input/key.h"
#include "engine/input/mouse.h"

namespace {

using engine::PadAxis;
using engine::PadButton;

// One gamepad control. The code belongs to PadButton or PadAxis depending on the kind, so it means
// nothing without it: equal numbers under different kinds can be different controls.
struct PadControl {
    const char* path;
    BoundControlKind kind;
    int code;
    // Only PadStickDir rows vary this: "leftStick/left" and "leftStick/right" share the LeftX axis
    // and differ by -1 and 1.
    int sign;
};

// A stick appears both as whole axes ("leftStick/x", signed) and as four directions (one-sided),
// so a binding can ask for either. Names must stay unique, because the search stops at the first
// match.
constexpr PadControl kPadControls[] = {
    {"buttonSouth", BoundControlKind::PadButton, static_cast<int>(PadButton::A), 1},
    {"buttonEast", BoundControlKind::PadButton, static_cast<int>(PadButton::B), 1},
    {"buttonWest", BoundControlKind::PadButton, static_cast<int>(PadButton::X), 1},
    {"buttonNorth", BoundControlKind::PadButton, static_cast<int>(PadButton::Y), 1},
    {"leftShoulder", BoundControlKind::PadButton, static_cast<int>(PadButton::LeftShoulder), 1},
    {"rightShoulder", BoundControlKind::PadButton, static_cast<int>(PadButton::RightShoulder), 1},
    {"leftStickPress", BoundControlKind::PadButton, static_cast<int>(PadButton::LeftStick), 1},
    {"rightStickPress", BoundControlKind::PadButton, static_cast<int>(PadButton::RightStick), 1},
    {"start", BoundControlKind::PadButton, static_cast<int>(PadButton::Start), 1},
    {"select", BoundControlKind::PadButton, static_cast<int>(PadButton::Back), 1},
    {"dpad/up", BoundControlKind::PadButton, static_cast<int>(PadButton::DpadUp), 1},
    {"dpad/down", BoundControlKind::PadButton, static_cast<int>(PadButton::DpadDown), 1},
    {"dpad/left", BoundControlKind::PadButton, static_cast<int>(PadButton::DpadLeft), 1},
    {"dpad/right", BoundControlKind::PadButton, static_cast<int>(PadButton::DpadRight), 1},
    {"leftTrigger", BoundControlKind::PadTrigger, static_cast<int>(PadAxis::LeftTrigger), 1},
    {"rightTrigger", BoundControlKind::PadTrigger, static_cast<int>(PadAxis::RightTrigger), 1},
    {"leftStick/x", BoundControlKind::PadStickAxis, static_cast<int>(PadAxis::LeftX), 1},
    {"leftStick/y", BoundControlKind::PadStickAxis, static_cast<int>(PadAxis::LeftY), 1},
    {"rightStick/x", BoundControlKind::PadStickAxis, static_cast<int>(PadAxis::RightX), 1},
    {"rightStick/y", BoundControlKind::PadStickAxis, static_cast<int>(PadAxis::RightY), 1},
    {"leftStick/left", BoundControlKind::PadStickDir, static_cast<int>(PadAxis::LeftX), -1},
    {"leftStick/right", BoundControlKind::PadStickDir, static_cast<int>(PadAxis::LeftX), 1},
    {"leftStick/up", BoundControlKind::PadStickDir, static_cast<int>(PadAxis::LeftY), 1},
    {"leftStick/down", BoundControlKind::PadStickDir, static_cast<int>(PadAxis::LeftY), -1},
    {"rightStick/left", BoundControlKind::PadStickDir, static_cast<int>(PadAxis::RightX), -1},
    {"rightStick/right", BoundControlKind::PadStickDir, static_cast<int>(PadAxis::RightX), 1},
    {"rightStick/up", BoundControlKind::PadStickDir, static_cast<int>(PadAxis::RightY), 1},
    {"rightStick/down", BoundControlKind::PadStickDir, static_cast<int>(PadAxis::RightY), -1},
};

// Key controls are the engine's key names in camel case ("leftShift", "capsLock", "z").
bool ResolveKey(const std::string& control, BindingPath& out) {
    // The engine decides which names are keys, so no table is kept here. The sign keeps the
    // default of 1 from the reset in ParseBindingPath.
    auto key = engine::KeyFromName(control);
    if (!key) return false;
    out.kind = BoundControlKind::Key;
    out.code = static_cast<int>(*key);
    return true;
}

// Buttons are the only mouse controls that resolve; "<Mouse>/position" ends as an error.
bool ResolveMouse(const std::string& control, BindingPath& out) {
    static constexpr std::pair<const char*, engine::MouseButton> kButtons[] = {
        {"leftButton", engine::MouseButton::Left},     {"rightButton", engine::MouseButton::Right},
        {"middleButton", engine::MouseButton::Middle}, {"backButton", engine::MouseButton::X1},
        {"forwardButton", engine::MouseButton::X2},
    };
    for (auto [name, button] : kButtons) {
        if (control == name) {
            out.kind = BoundControlKind::MouseButton;
            out.code = static_cast<int>(button);
            return true;
        }
    }
    return false;
}

bool ResolvePad(const std::string& control, BindingPath& out) {
    for (const PadControl& c : kPadControls) {
        // The left side is a std::string, so this compares characters, not pointers, and case
        // matters.
        if (control == c.path) {
            out.kind = c.kind;
            out.code = c.code;
            out.sign = c.sign;
            return true;
        }
    }
    return false;
}

}  // namespace

bool ParseBindingPath(std::string_view path, BindingPath& out, std::string& error) {
    // Clears what an earlier parse left, so the early returns below hand back an empty binding.
    // The error text is not cleared; read it only after a false result.
    out = {};
    // Binding nothing is valid, so this succeeds with layout None and empty() true.
    if (path.empty()) return true;
    const std::string quoted = "binding path \"" + std::string(path) + "\"";
    if (path.front() != '<') {
        error = quoted + " does not start with a <layout>";
        return false;
    }
    // The first ">/" ends the layout; later slashes belong to the control. In
    // "<Gamepad>/leftStick/x" it is found at 8, giving "Gamepad" (7 characters from 1) and
    // "leftStick/x" (from 10).
    size_t close = path.find(">/");
    // The npos test must come first, since npos + 2 would wrap round to 1. The second test rejects
    // a bare "<Mouse>/": 6 + 2 equals its size of 8.
    if (close == std::string_view::npos || close + 2 >= path.size()) {
        error = quoted + " has no control after its layout";
        return false;
    }
    std::string_view layout = path.substr(1, close - 1);
    out.control = std::string(path.substr(close + 2));
    bool known = false;
    if (layout == "Gamepad") {
        out.layout = InputDeviceLayout::Gamepad;
        // The control is passed by reference from the same object that is written to. That works
        // because the resolvers set only kind, code and sign, never the control string.
        known = ResolvePad(out.control, out);
    } else if (layout == "Keyboard") {
        out.layout = InputDeviceLayout::Keyboard;
        known = ResolveKey(out.control, out);
    } else if (layout == "Mouse") {
        out.layout = InputDeviceLayout::Mouse;
        known = ResolveMouse(out.control, out);
    } else {
        error = quoted + " names an unknown layout";
        out = {};
        return false;
    }
    if (!known) {
        error = quoted + " names no control of its layout";
        // Layout and control are already filled in here. Without this reset a caller would get a
        // binding that is not empty() yet has kind None.
        out = {};
        return false;
    }
    return true;
}
