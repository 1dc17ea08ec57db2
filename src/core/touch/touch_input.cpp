#include "core/touch/touch_input.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"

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
    engine::Vector3 p{screen.x, screen.y, 0};
    if (engine::Camera* cam = engine::Camera::main()) p = cam->ScreenToWorldPoint(p);
    p.z = 0;
    return p;
}

}  // namespace touch_input
