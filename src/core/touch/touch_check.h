#pragma once
// Hit tests for touches that begin this frame, in world units.
#include "engine/math/vector.h"

class TouchCheck {
  public:
    // Some touch began within `radius` of `center`.
    static bool CheckTouchInRadius(engine::Vector2 center, float radius);
    // Some touch began inside `bounds`.
    static bool CheckTouchInBounds(const engine::Bounds& bounds);
};
