#pragma once
// The named controls: the one object every part of the game polls for keyboard, mouse and
// gamepad input. Touch input is answered by InputManager::IsTouch instead.
#include <memory>

#include "core/input/gamepad_controls.h"
#include "engine/math/vector.h"

// One named control over one action of the map, or over none (then silent).
class InputPlayerAction {
  public:
    InputPlayerAction() = default;
    explicit InputPlayerAction(InputAction* action) : inputAction(action) {}

    bool IsPressed() const { return inputAction && inputAction->IsPressed(); }
    bool WasPressed() const { return inputAction && inputAction->WasPressedThisFrame(); }
    bool WasReleased() const { return inputAction && inputAction->WasReleasedThisFrame(); }
    float Value() const { return inputAction ? inputAction->ReadValue() : 0.0f; }

    InputAction* inputAction = nullptr;
};

// A stick: two value actions read together.
class InputPlayerAxis {
  public:
    InputPlayerAxis() = default;
    InputPlayerAxis(InputAction* x, InputAction* y) : inputActionX(x), inputActionY(y) {}

    engine::Vector2 Value() const {
        if (!inputActionX || !inputActionY) return {};
        return {inputActionX->ReadValue(), inputActionY->ReadValue()};
    }
    bool WasReleased() const {
        engine::Vector2 v = Value();
        return !(v.x > 0) && !(v.y > 0);
    }

    InputAction* inputActionX = nullptr;
    InputAction* inputActionY = nullptr;
};

class PlayerInputs {
  public:
    // Builds the map wrapper, enables every action and wraps the named controls.
    PlayerInputs();
    ~PlayerInputs();
    PlayerInputs(const PlayerInputs&) = delete;
    PlayerInputs& operator=(const PlayerInputs&) = delete;

    InputPlayerAction Click;
    InputPlayerAction RightClick;
    InputPlayerAction Shift;
    InputPlayerAction Escape;
    InputPlayerAction Z;
    InputPlayerAction X;
    InputPlayerAction P;
    InputPlayerAction A;
    InputPlayerAction B;
    InputPlayerAction AButton;
    InputPlayerAction BButton;
    InputPlayerAction XButton;
    InputPlayerAction YButton;
    InputPlayerAction FaceButton;
    InputPlayerAction LeftTrigger;
    InputPlayerAction RightTrigger;
    InputPlayerAction RightBumper;
    InputPlayerAction LeftBumper;
    InputPlayerAction Start;
    InputPlayerAction Select;
    InputPlayerAction Tab;
    InputPlayerAction CapsLock;
    InputPlayerAction DpadUp;
    InputPlayerAction DpadDown;
    InputPlayerAction DpadRight;
    InputPlayerAction DpadLeft;
    InputPlayerAction LSLeft;
    InputPlayerAction LSRight;
    InputPlayerAction LSUp;
    InputPlayerAction LSDown;
    InputPlayerAction RSLeft;
    InputPlayerAction RSRight;
    InputPlayerAction RSUp;
    InputPlayerAction RSDown;
    InputPlayerAxis Dpad;
    InputPlayerAxis RightStick;
    InputPlayerAxis LeftStick;
    // Bound to nothing: never reports a press.
    InputPlayerAction allButtons;

    // The device the player last used (a key, a pad control, a mouse move or button); None
    // before the first use. Prompts show this device's keys.
    InputDeviceLayout LastUsedDevice() const {
        return GamepadControls && GamepadControls->asset ? GamepadControls->asset->lastUsedLayout()
                                                         : InputDeviceLayout::None;
    }
    // The D-pad (or the arrow keys) pressed this frame as a step: (-1..1, -1..1), up positive.
    engine::Vector2 DpadStepPressed() const {
        return {
            static_cast<float>(DpadRight.WasPressed()) - static_cast<float>(DpadLeft.WasPressed()),
            static_cast<float>(DpadUp.WasPressed()) - static_cast<float>(DpadDown.WasPressed())};
    }

    std::unique_ptr<::GamepadControls> GamepadControls;
};
