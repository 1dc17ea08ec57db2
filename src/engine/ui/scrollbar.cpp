/*
 * Turns the pointer's place on the track, or a key step, into a value, which SetValue clamps and
 * shows through the handle.
 */
#include "engine/ui/scrollbar.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/ui/pointer.h"

namespace engine::ui {

namespace {

// -1, 0 or 1: a step left or right began this frame on the keyboard or any pad.
int StepThisFrame() {
    int step = 0;
    if (Input::GetKeyDown(Key::Left)) --step;
    if (Input::GetKeyDown(Key::Right)) ++step;
    for (const Gamepad& pad : Input::gamepads()) {
        if (pad.buttons.WentDown(static_cast<size_t>(PadButton::DpadLeft))) --step;
        if (pad.buttons.WentDown(static_cast<size_t>(PadButton::DpadRight))) ++step;
    }
    // Opposite presses cancel out, and two pads pressed the same way still make one step.
    return std::clamp(step, -1, 1);
}

}  // namespace

void Scrollbar::Start() {
    SetValue(value);
}

void Scrollbar::SetValue(float v) {
    value = std::clamp(v == v ? v : 0.0f, 0.0f, 1.0f);  // NaN counts as 0
    PlaceHandle();
}

void Scrollbar::Update() {
    const Pointer p = CurrentPointer();
    const Vector3 at = transform().position();
    hovered = BoxContains({at.x, at.y}, size, p.world);
    if (p.pressed && hovered) dragging = true;
    if (dragging && !p.held) dragging = false;
    if (dragging && size.x > 0) {
        // With the track centred at x 10 and 4 wide, a pointer at 11 gives (11 - 8) / 4 = 0.75. A
        // drag takes precedence over key steps.
        SetValue((p.world.x - (at.x - size.x / 2)) / size.x);
    } else if (hovered) {
        if (int step = StepThisFrame()) SetValue(value + static_cast<float>(step) * padStep);
    }
}

void Scrollbar::PlaceHandle() {
    if (!handle) return;
    Transform& t = handle->transform();
    Vector3 local = t.localPosition();
    // Relative to the handle's parent: 0.75 on a width of 4 gives 1.
    local.x = (value - 0.5f) * size.x;
    t.SetLocalPosition(local);
}

}  // namespace engine::ui
