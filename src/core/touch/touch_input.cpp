/*
 * Thin wrappers over engine::Input and GameScreenToWorld, giving the touch controls one place to
 * read touches and turn them into world points.
 */
#include "core/touch/touch_input.h"

#include "core/camera/pixel_perfect_renderer.h"

#include "engine/input/input.h"

namespace touch_input {

int touchCount() {
    return engine::Input::touchCount();
}

TouchRecord GetTouch(int index) {
    return engine::Input::GetTouch(index);
}

const std::vector<TouchRecord>& touches() {
    return engine::Input::touches();
}

engine::Vector3 WorldPoint(engine::Vector2 screen) {
    return GameScreenToWorld(screen);
}

}  // namespace touch_input
