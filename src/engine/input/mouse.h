#pragma once
#include <optional>
#include <string_view>

namespace engine {

enum class MouseButton { Left, Middle, Right, X1, X2 };
inline constexpr int kMouseButtonCount = 5;

// "Left", "Middle", "Right", "X1", "X2"; case does not matter.
std::optional<MouseButton> MouseButtonFromName(std::string_view name);

}  // namespace engine
