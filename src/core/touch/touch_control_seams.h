#pragma once
// What the touch controls need of the pointer cursor, which the camera topic registers after
// the touch topic: the camera's registration fills these in. The game folders the touch
// controls call (the tools, the world map, the hero) are reached through core/links.
#include "engine/platform/hook.h"

#include "engine/math/vector.h"

struct TouchControlSeams {
    // GameCursor.Instance exists and its component is enabled.
    static inline engine::Hook<bool()> cursorEnabled{"touch controls: cursor enabled"};
    // GameCursor.Instance.cursorPos.
    static inline engine::Hook<engine::Vector2()> cursorPosition{
        "touch controls: cursor position"};

    // Empties every entry (tests).
    static void Reset() {
        cursorEnabled = nullptr;
        cursorPosition = nullptr;
    }
};
