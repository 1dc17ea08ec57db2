#pragma once
// What game code reads: this frame's input, the same for every reader in the frame.
//
//   if (Input::GetKeyDown(Key::Escape)) ...
//   for (const Touch& t : Input::touches()) ...
//   if (const Gamepad* pad = Input::gamepad(0)) move = pad->leftStick();
//
// Positions are window pixels from the bottom-left corner.
#include <optional>
#include <vector>

#include "engine/input/input_state.h"

namespace engine {

class Input {
  public:
    static bool GetKey(Key key) { return state().GetKey(key); }
    static bool GetKeyDown(Key key) { return state().GetKeyDown(key); }
    static bool GetKeyUp(Key key) { return state().GetKeyUp(key); }

    static bool GetMouseButton(MouseButton b) { return state().GetMouseButton(b); }
    static bool GetMouseButtonDown(MouseButton b) { return state().GetMouseButtonDown(b); }
    static bool GetMouseButtonUp(MouseButton b) { return state().GetMouseButtonUp(b); }
    static Vector2 mousePosition() { return state().mousePosition(); }
    static Vector2 mouseScrollDelta() { return state().mouseScrollDelta(); }
    static const std::string& inputString() { return state().typedText(); }

    static const std::vector<Touch>& touches() { return state().touches(); }
    static int touchCount() { return static_cast<int>(touches().size()); }
    // The touch at `index`; one with fingerId -1 when there is none.
    static Touch GetTouch(int index);

    // Valid for this frame; keep the slot, not the pointer, across frames.
    static const std::vector<Gamepad>& gamepads() { return state().gamepads(); }
    static const Gamepad* gamepad(int slot) { return state().gamepad(slot); }

    static std::vector<InputDevice> devices() { return state().devices(); }
    // Some key or button (keyboard, mouse, pad) went down this frame.
    static bool anyKeyDown() { return state().anyKeyDown(); }

    static std::optional<Vector3> accelerometer() { return state().accelerometer(); }
    static std::optional<Vector3> gyroscope() { return state().gyroscope(); }

    // The current runtime's input (its InputSystem, made if needed); empty without a runtime.
    static const InputState& state();
};

}  // namespace engine
