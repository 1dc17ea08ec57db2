/*
 * Reads the pointer from PointerHook or, failing that, from the devices, where the first touch
 * overrides the mouse.
 */
#include "engine/ui/pointer.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace engine::ui {

Pointer DevicePointer() {
    Pointer p;
    Vector2 screen = Input::mousePosition();
    p.held = Input::GetMouseButton(MouseButton::Left);
    p.pressed = Input::GetMouseButtonDown(MouseButton::Left);
    if (!Input::touches().empty()) {
        const Touch& t = Input::touches().front();
        screen = t.position;
        // A touch that has just ended still gives the position, but no longer counts as held.
        p.held = t.phase != TouchPhase::Ended && t.phase != TouchPhase::Cancelled;
        p.pressed = t.phase == TouchPhase::Began;
    }
    if (Camera* cam = Camera::main()) {
        Vector3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
        p.world = {w.x, w.y};
    } else {
        // Without a main camera, screen coordinates stand in for world ones.
        p.world = screen;
    }
    return p;
}

Pointer CurrentPointer() {
    return PointerHook.OrElse(&DevicePointer);
}

}  // namespace engine::ui
