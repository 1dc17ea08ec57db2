#pragma once
// Where the player points, for the widgets: a world position and a press. The game connects its
// cursor, which the mouse, a finger and a stick all move; without it the mouse and the first
// finger are read through the main camera.
#include "engine/math/vector.h"
#include "engine/platform/hook.h"

namespace engine::ui {

struct Pointer {
    Vector2 world;
    bool held = false;     // a press is down
    bool pressed = false;  // and it began this frame
};

inline Hook<Pointer()> PointerHook{"ui: the pointer"};

// The hook's pointer, or the devices' own.
Pointer CurrentPointer();
// The mouse's, or the first finger's while one is down, through the main camera.
Pointer DevicePointer();

// An axis-aligned box centred on `centre`.
inline bool BoxContains(Vector2 centre, Vector2 size, Vector2 p) {
    return p.x >= centre.x - size.x / 2 && p.x <= centre.x + size.x / 2 &&
           p.y >= centre.y - size.y / 2 && p.y <= centre.y + size.y / 2;
}

}  // namespace engine::ui
