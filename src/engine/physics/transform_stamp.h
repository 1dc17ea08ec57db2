#pragma once
// Whether any transform may have changed since the collision world last looked: a query skips
// re-reading every collider's transform when nothing moved.
#include <cstdint>

#include "engine/object/transform.h"

namespace engine::physics_detail {

inline uint64_t TransformChangeStamp() { return Transform::changeCount(); }

}  // namespace engine::physics_detail
