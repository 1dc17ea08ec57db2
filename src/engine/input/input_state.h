#pragma once
// One frame of every input device: keys, mouse, gamepads, touches and motion sensors. A backend
// writes it between BeginFrame and EndFrame; everything else only reads it, so every reader in a
// frame sees the same answers.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/button_states.h"
#include "engine/input/gamepad.h"
#include "engine/input/key.h"
#include "engine/input/mouse.h"
#include "engine/input/touch_tracker.h"
#include "engine/math/vector.h"

namespace engine {

enum class InputDeviceKind { Keyboard, Mouse, Gamepad, Touchscreen, Sensor };

struct InputDevice {
    InputDeviceKind kind;
    std::string name;  // display name: "Keyboard", "Mouse", a pad's name, "Touchscreen", ...
};

enum class MotionSensor { Accelerometer, Gyroscope };

class InputState {
  public:
    // Reading.
    bool GetKey(Key k) const { return keys_.Held(static_cast<size_t>(k)); }
    bool GetKeyDown(Key k) const { return keys_.WentDown(static_cast<size_t>(k)); }
    bool GetKeyUp(Key k) const { return keys_.WentUp(static_cast<size_t>(k)); }
    bool GetMouseButton(MouseButton b) const { return mouse_.Held(static_cast<size_t>(b)); }
    bool GetMouseButtonDown(MouseButton b) const { return mouse_.WentDown(static_cast<size_t>(b)); }
    bool GetMouseButtonUp(MouseButton b) const { return mouse_.WentUp(static_cast<size_t>(b)); }
    // Window pixels from the bottom-left corner: x = 0 is the left column, y = 0 the bottom row.
    Vector2 mousePosition() const { return mousePosition_; }
    Vector2 mouseScrollDelta() const { return scroll_; }
    // What was typed this frame, as UTF-8, with the keyboard's layout and composition applied.
    const std::string& typedText() const { return typed_; }

    const std::vector<Touch>& touches() const { return touch_.touches(); }
    // Connected pads in slot order.
    const std::vector<Gamepad>& gamepads() const { return pads_; }
    const Gamepad* gamepad(int slot) const;

    // Keyboard and mouse first, then pads, touch screen and motion sensors.
    std::vector<InputDevice> devices() const;
    // Some key, mouse button or pad button (triggers included) went down this frame.
    bool anyKeyDown() const;

    // The device's own sensor, else the first pad's; absent when there is none. Asking turns the
    // sensors on (they are off until someone reads them).
    std::optional<Vector3> accelerometer() const { return Sensor(MotionSensor::Accelerometer); }
    std::optional<Vector3> gyroscope() const { return Sensor(MotionSensor::Gyroscope); }
    bool sensorsWanted() const { return sensorsWanted_; }

    // Changes whenever a key, mouse button, the pointer or a pad may have changed, and never
    // repeats across states, so a reader may skip work while it stays the same.
    uint64_t controlsVersion() const { return controlsVersion_; }

    // Writing (backends).
    void BeginFrame();
    void EndFrame();

    void SetKey(int scancode, bool down) {
        Touched();
        keys_.Set(static_cast<size_t>(scancode), down);
    }
    void SetMouseButton(MouseButton b, bool down) {
        Touched();
        mouse_.Set(static_cast<size_t>(b), down);
    }
    void SetMousePosition(Vector2 p) {
        if (p.x != mousePosition_.x || p.y != mousePosition_.y) Touched();
        mousePosition_ = p;
    }
    void AddScroll(Vector2 delta) {
        Touched();
        scroll_ += delta;
    }
    void AddTypedText(std::string_view text) { typed_ += text; }
    // A text field has the focus: phones and consoles show their on-screen keyboard for it, and
    // the keyboard types rather than plays. Set by the readers, like the sensors' wish.
    void SetTextWanted(bool wanted) const {
        if (wanted == textWanted_) return;
        textWanted_ = wanted;
        controlsVersion_ = NextVersion();
    }
    bool textWanted() const { return textWanted_; }

    // The lowest free slot, or -1 when kMaxGamepads are connected.
    int FreeSlot() const;
    Gamepad& ConnectPad(int slot, std::string name, std::string productName = {});
    void DisconnectPad(int slot);
    Gamepad* FindPad(int slot);
    void SetPadButton(int slot, PadButton b, bool down);
    // Clamped to the axis' range; a trigger also drives its button.
    void SetPadAxis(int slot, PadAxis a, float value, bool quietly = false);

    TouchTracker& touch() { return touch_; }
    void SetTouchscreenPresent(bool present) { touchscreen_ = present; }

    // The device's own sensors; a pad's go on the pad.
    void SetSensorPresent(MotionSensor s, bool present);
    void SetSensor(MotionSensor s, Vector3 value);

    // Focus lost: held keys and buttons go up, touches are cancelled.
    void ReleaseAll();

  private:
    std::optional<Vector3> Sensor(MotionSensor s) const;
    void Touched();

    ButtonStates<kKeyCount> keys_;
    ButtonStates<kMouseButtonCount> mouse_;
    Vector2 mousePosition_;
    Vector2 scroll_;
    std::string typed_;
    mutable bool textWanted_ = false;
    std::vector<Gamepad> pads_;
    TouchTracker touch_;
    bool touchscreen_ = false;
    std::optional<Vector3> accelerometer_, gyroscope_;
    mutable bool sensorsWanted_ = false;
    mutable uint64_t controlsVersion_ = NextVersion();

    static uint64_t NextVersion();
};

}  // namespace engine
