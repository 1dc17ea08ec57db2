#pragma once
// What the touch controls need of the pointer cursor, which the camera topic registers after
// the touch topic: the camera's registration fills these in. The game folders the touch
// controls call (the tools, the world map, the hero) are reached through core/links.
#include <functional>

#include "engine/math/vector.h"

struct TouchControlSeams {
    // GameCursor.Instance exists and its component is enabled.
    static inline std::function<bool()> cursorEnabled;
    // GameCursor.Instance.cursorPos.
    static inline std::function<engine::Vector2()> cursorPosition;

    // Empties every entry (tests).
    static void Reset() {
        cursorEnabled = nullptr;
        cursorPosition = nullptr;
    }
};
