/*
 * Supplies one local circle; its radius loses any minus sign, so -0.5 builds as 0.5.
 */
#include "engine/physics/circle_collider_2d.h"

#include <cmath>

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    MarkShapeChanged();
}

void CircleCollider2D::BuildLocalShape(LocalShape& out) const {
    out.circles.push_back({offset(), std::fabs(radius_)});
}

}  // namespace engine
