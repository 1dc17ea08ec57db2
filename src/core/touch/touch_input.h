#pragma once
// The platform's touches as the game reads them (finger id, phase, window pixels from the
// bottom-left), and their world points through the main camera.
#include <vector>

#include "engine/input/touch.h"
#include "engine/math/vector.h"

using TouchPhase = engine::TouchPhase;
using TouchRecord = engine::Touch;

namespace touch_input {

int touchCount();
// Index 0 .. touchCount()-1; a touch with finger id -1 for any other index.
TouchRecord GetTouch(int index);
const std::vector<TouchRecord>& touches();
// The screen point through the main camera, z 0 (the screen point itself without a camera).
engine::Vector3 WorldPoint(engine::Vector2 screen);

}  // namespace touch_input
