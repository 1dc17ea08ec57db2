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
// The screen point in the game world, z 0: through the screen scale and offset of the pixel-
// perfect output as the cursor reads it, else the main camera (the point itself without one).
engine::Vector3 WorldPoint(engine::Vector2 screen);

}  // namespace touch_input
