/*
 * Builds one counter-clockwise rectangle in local space from the size and offset.
 */
#include "engine/physics/box_collider_2d.h"

#include <cmath>

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) {
    size_ = size;
    MarkShapeChanged();
}

void BoxCollider2D::BuildLocalShape(LocalShape& out) const {
    // A negative size builds the same box as a positive one: {-2, 4} gives half extents {1, 2}.
    Vector2 h{std::fabs(size_.x) * 0.5f, std::fabs(size_.y) * 0.5f};
    Vector2 o = offset();
    ConvexPart box;
    box.count = 4;
    box.points[0] = {o.x - h.x, o.y - h.y};
    box.points[1] = {o.x + h.x, o.y - h.y};
    box.points[2] = {o.x + h.x, o.y + h.y};
    box.points[3] = {o.x - h.x, o.y + h.y};
    out.polygons.push_back(box);
}

}  // namespace engine
