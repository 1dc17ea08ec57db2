#pragma once
// One connected gamepad as the game controller database sees it: a standard layout of face
// buttons, shoulders, sticks, triggers and D-pad, whatever the make.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/button_states.h"
#include "engine/math/vector.h"

namespace engine {

// Face buttons by position: A south, B east, X west, Y north. The two triggers also act as
// buttons, pressed from half way (kTriggerPressPoint).
enum class PadButton {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Misc1,
    Paddle1,
    Paddle2,
    Paddle3,
    Paddle4,
    Touchpad,
    LeftTrigger,
    RightTrigger,
};
inline constexpr int kPadButtonCount = 23;
inline constexpr float kTriggerPressPoint = 0.5f;

// Sticks read -1..1 with up and right positive; triggers read 0..1.
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };
inline constexpr int kPadAxisCount = 6;

inline constexpr int kMaxGamepads = 8;

struct Gamepad {
    int slot = 0;  // stable while connected; a new pad takes the lowest free slot
    // Display name; PlayStation pads name their family ("DUALSHOCK 4 Wireless Controller"),
    // Xbox pads contain "Xbox".
    std::string name;
    std::string productName;  // as the driver reports it
    ButtonStates<kPadButtonCount> buttons;
    std::array<float, kPadAxisCount> axes{};
    std::optional<Vector3> accelerometer;  // m/s², gravity included; absent without a sensor
    std::optional<Vector3> gyroscope;      // rad/s

    bool GetButton(PadButton b) const { return buttons.Held(static_cast<size_t>(b)); }
    bool GetButtonDown(PadButton b) const { return buttons.WentDown(static_cast<size_t>(b)); }
    bool GetButtonUp(PadButton b) const { return buttons.WentUp(static_cast<size_t>(b)); }
    float axis(PadAxis a) const { return axes[static_cast<size_t>(a)]; }
    Vector2 leftStick() const { return {axis(PadAxis::LeftX), axis(PadAxis::LeftY)}; }
    Vector2 rightStick() const { return {axis(PadAxis::RightX), axis(PadAxis::RightY)}; }
    float leftTrigger() const { return axis(PadAxis::LeftTrigger); }
    float rightTrigger() const { return axis(PadAxis::RightTrigger); }
};

// "A", "DpadUp", "LeftShoulder", "RightTrigger", ...; case does not matter.
std::optional<PadButton> PadButtonFromName(std::string_view name);
// "LeftX", "LeftY", "RightX", "RightY", "LeftTrigger", "RightTrigger".
std::optional<PadAxis> PadAxisFromName(std::string_view name);

}  // namespace engine
