/*
 * Turns the names of mouse buttons, pad buttons and pad axes into their enum values. Each public
 * function passes its own table to Lookup, which scans for a match and casts the index it finds to
 * the enum. The tables therefore carry the mapping by position alone and must stay in step with
 * the enums.
 */
#include <array>

#include "engine/input/gamepad.h"
#include "engine/input/mouse.h"
#include "engine/input/name_match.h"

namespace engine {

namespace {
// Returns the first match, or nullopt when no entry fits. The cast is only right while the enum
// counts up from 0 without gaps.
template <class E, size_t N>
std::optional<E> Lookup(const std::array<std::string_view, N>& names, std::string_view name) {
    for (size_t i = 0; i < N; ++i)
        if (EqualsIgnoringCase(names[i], name)) return static_cast<E>(i);
    return std::nullopt;
}

constexpr std::array<std::string_view, kMouseButtonCount> kMouseNames = {"Left", "Middle", "Right",
                                                                         "X1", "X2"};
// Same order as PadButton: "DpadUp" is at index 11 and PadButton::DpadUp is 11. A name inserted in
// one place only would shift the ones after it. One name too few still compiles and leaves an
// empty last entry.
constexpr std::array<std::string_view, kPadButtonCount> kPadButtonNames = {"A",
                                                                           "B",
                                                                           "X",
                                                                           "Y",
                                                                           "Back",
                                                                           "Guide",
                                                                           "Start",
                                                                           "LeftStick",
                                                                           "RightStick",
                                                                           "LeftShoulder",
                                                                           "RightShoulder",
                                                                           "DpadUp",
                                                                           "DpadDown",
                                                                           "DpadLeft",
                                                                           "DpadRight",
                                                                           "Misc1",
                                                                           "Paddle1",
                                                                           "Paddle2",
                                                                           "Paddle3",
                                                                           "Paddle4",
                                                                           "Touchpad",
                                                                           "LeftTrigger",
                                                                           "RightTrigger"};
// The trigger names are in both pad tables, so the caller's choice of function decides:
// "LeftTrigger" is 21 as a button and 4 as an axis.
constexpr std::array<std::string_view, kPadAxisCount> kPadAxisNames = {
    "LeftX", "LeftY", "RightX", "RightY", "LeftTrigger", "RightTrigger"};
}  // namespace

std::optional<MouseButton> MouseButtonFromName(std::string_view name) {
    return Lookup<MouseButton>(kMouseNames, name);
}

std::optional<PadButton> PadButtonFromName(std::string_view name) {
    return Lookup<PadButton>(kPadButtonNames, name);
}

std::optional<PadAxis> PadAxisFromName(std::string_view name) {
    return Lookup<PadAxis>(kPadAxisNames, name);
}

}  // namespace engine
