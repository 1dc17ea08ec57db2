/*
 * Stores one path of local points and turns it into convex parts when the base class asks for a
 * shape. Changing the points only marks the shape as changed; the cutting happens in
 * BuildLocalShape.
 */
#include "engine/physics/polygon_collider_2d.h"

#include "engine/platform/log.h"

namespace engine {

void PolygonCollider2D::SetPath(int index, const std::vector<Vector2>& points) {
    if (index != 0) {
        Log::Error("PolygonCollider2D.SetPath: no path " + std::to_string(index) + " on " +
                   gameObject().name + " (only path 0)");
        return;
    }
    SetPoints(points);
}

std::vector<Vector2> PolygonCollider2D::GetPath(int index) const {
    return index == 0 ? points_ : std::vector<Vector2>{};
}

void PolygonCollider2D::SetPoints(const std::vector<Vector2>& points) {
    points_ = points;
    MarkShapeChanged();
}

void PolygonCollider2D::BuildLocalShape(LocalShape& out) const {
    std::vector<Vector2> path = points_;
    // The offset goes into a copy, so points() and GetPath keep returning what was set.
    for (Vector2& p : path) p += offset();
    out.polygons = DecomposePath(path);
}

void PolygonCollider2D::AppendOutline(std::vector<std::pair<Vector2, Vector2>>& segments) const {
    if (points_.size() < 2) return;
    const Matrix4x4& m = transform().localToWorldMatrix();
    auto map = [&](Vector2 p) { return Vector2(m.MultiplyPoint(Vector3(p + offset()))); };
    for (size_t i = 0; i < points_.size(); ++i) {
        // The modulo closes the loop with an edge from the last point to the first.
        Vector2 a = map(points_[i]), b = map(points_[(i + 1) % points_.size()]);
        if (IsFinite(a) && IsFinite(b)) segments.emplace_back(a, b);
    }
}

}  // namespace engine
