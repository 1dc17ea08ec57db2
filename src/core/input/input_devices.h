#pragma once
// The action map's view of the engine's devices: reading a bound control this frame.
#include <string>
#include <vector>

#include "core/input/input_binding.h"
#include "engine/math/vector.h"

namespace input_devices {

// The strongest reading of the control over every connected device of its layout.
ControlSample ReadBoundControl(const BindingPath& path);

// Sticks at rest never read exactly zero; a radial dead zone keeps that noise out and rescales
// the rest so a full push still reads 1.
engine::Vector2 ApplyStickDeadZone(engine::Vector2 raw);
inline constexpr float kStickDeadZone = 0.125f;
inline constexpr float kStickFullPush = 0.925f;

}  // namespace input_devices
