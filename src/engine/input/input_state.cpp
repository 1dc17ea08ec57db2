/*
 * Holds the input of one frame and the rules for changing it. BeginFrame drops the previous
 * frame's edges, scroll and typed text, the setters then record changes, and EndFrame lets the
 * touch tracker finish. Changes to keys, mouse and pads also renew controlsVersion_, which lets
 * readers skip work while it is unchanged. Pads stay sorted by slot in one vector, so pointers to
 * them do not survive a connect or disconnect.
 */
#include "engine/input/input_state.h"

#include <algorithm>

namespace engine {

uint64_t InputState::NextVersion() {
    // Shared by every state, so a new state never repeats an old one's number.
    static uint64_t last = 0;
    return ++last;
}

void InputState::Touched() {
    controlsVersion_ = NextVersion();
}

const Gamepad* InputState::gamepad(int slot) const {
    for (const Gamepad& p : pads_)
        if (p.slot == slot) return &p;
    return nullptr;
}

Gamepad* InputState::FindPad(int slot) {
    Touched();  // the caller may write to the pad
    for (Gamepad& p : pads_)
        if (p.slot == slot) return &p;
    return nullptr;
}

std::vector<InputDevice> InputState::devices() const {
    std::vector<InputDevice> out = {{InputDeviceKind::Keyboard, "Keyboard"},
                                    {InputDeviceKind::Mouse, "Mouse"}};
    for (const Gamepad& p : pads_) out.push_back({InputDeviceKind::Gamepad, p.name});
    if (touchscreen_) out.push_back({InputDeviceKind::Touchscreen, "Touchscreen"});
    if (accelerometer_) out.push_back({InputDeviceKind::Sensor, "Accelerometer"});
    if (gyroscope_) out.push_back({InputDeviceKind::Sensor, "Gyroscope"});
    return out;
}

bool InputState::anyKeyDown() const {
    if (keys_.AnyWentDown() || mouse_.AnyWentDown()) return true;
    return std::any_of(pads_.begin(), pads_.end(),
                       [](const Gamepad& p) { return p.buttons.AnyWentDown(); });
}

void InputState::BeginFrame() {
    const bool edges = keys_.AnyEdge() || mouse_.AnyEdge() || scroll_.x != 0 || scroll_.y != 0 ||
                       std::any_of(pads_.begin(), pads_.end(),
                                   [](const Gamepad& p) { return p.buttons.AnyEdge(); });
    // Clearing an edge is a change as well: a key pressed last frame stops reporting GetKeyDown
    // now, and a reader that trusts the version must notice.
    if (edges) Touched();
    keys_.BeginFrame();
    mouse_.BeginFrame();
    scroll_ = {};
    typed_.clear();
    for (Gamepad& p : pads_) p.buttons.BeginFrame();
    touch_.BeginFrame();
}

void InputState::EndFrame() {
    touch_.EndFrame();
}

int InputState::FreeSlot() const {
    // With pads in slots 0 and 2 this gives 1.
    for (int slot = 0; slot < kMaxGamepads; ++slot)
        if (!gamepad(slot)) return slot;
    return -1;
}

Gamepad& InputState::ConnectPad(int slot, std::string name, std::string productName) {
    Touched();
    Gamepad* p = FindPad(slot);
    // A slot already in use keeps its pad, with buttons and axes as they were, and only gets new
    // names.
    if (!p) {
        Gamepad pad;
        pad.slot = slot;
        // Inserting before the first higher slot keeps the order: slot 1 goes between 0 and 2.
        auto at = std::find_if(pads_.begin(), pads_.end(),
                               [&](const Gamepad& g) { return g.slot > slot; });
        p = &*pads_.insert(at, std::move(pad));
    }
    p->name = std::move(name);
    // Reads p->name because name has been moved from by now.
    p->productName = productName.empty() ? p->name : std::move(productName);
    return *p;
}

void InputState::DisconnectPad(int slot) {
    Touched();
    // The pad goes with its buttons, so a held button reports no release.
    std::erase_if(pads_, [&](const Gamepad& p) { return p.slot == slot; });
}

void InputState::SetPadButton(int slot, PadButton b, bool down) {
    Touched();
    if (Gamepad* p = FindPad(slot)) p->buttons.Set(static_cast<size_t>(b), down);
}

void InputState::SetPadAxis(int slot, PadAxis a, float value, bool quietly) {
    Gamepad* p = FindPad(slot);  // counts as a change
    if (!p) return;
    bool trigger = a == PadAxis::LeftTrigger || a == PadAxis::RightTrigger;
    // Must come before the clamp, which would let NaN through.
    if (!(value == value)) value = 0;  // NaN
    value = std::clamp(value, trigger ? 0.0f : -1.0f, 1.0f);
    p->axes[static_cast<size_t>(a)] = value;
    if (!trigger) return;
    size_t button = static_cast<size_t>(a == PadAxis::LeftTrigger ? PadButton::LeftTrigger
                                                                  : PadButton::RightTrigger);
    // Exactly 0.5 counts as pressed. Moving from 0.6 to 0.9 makes no second edge, since Set
    // ignores an unchanged state.
    bool pressed = value >= kTriggerPressPoint;
    if (quietly)
        p->buttons.SetQuietly(button, pressed);
    else
        p->buttons.Set(button, pressed);
}

void InputState::SetSensorPresent(MotionSensor s, bool present) {
    // Announcing a sensor again keeps its last reading; a new one reads zero until SetSensor.
    auto& slot = s == MotionSensor::Accelerometer ? accelerometer_ : gyroscope_;
    if (!present)
        slot.reset();
    else if (!slot)
        slot = Vector3{};
}

void InputState::SetSensor(MotionSensor s, Vector3 value) {
    (s == MotionSensor::Accelerometer ? accelerometer_ : gyroscope_) = value;
}

std::optional<Vector3> InputState::Sensor(MotionSensor s) const {
    // Set before the lookup, so asking for a sensor that is still absent registers the wish too.
    sensorsWanted_ = true;
    const auto& own = s == MotionSensor::Accelerometer ? accelerometer_ : gyroscope_;
    if (own) return own;
    for (const Gamepad& p : pads_) {
        const auto& v = s == MotionSensor::Accelerometer ? p.accelerometer : p.gyroscope;
        if (v) return v;
    }
    return std::nullopt;
}

void InputState::ReleaseAll() {
    Touched();
    keys_.ReleaseAll();
    mouse_.ReleaseAll();
    for (Gamepad& p : pads_) {
        p.buttons.ReleaseAll();
        p.axes.fill(0);  // events stop while unfocused; a stick let go meanwhile must not stick
    }
    touch_.CancelAll();
}

}  // namespace engine
