#pragma once
// A polygon given by one path of points in local space, set from data or at run time. Any path
// is accepted: concave, either winding, repeated or collinear points; a path that encloses no
// area (fewer than three distinct points, all on a line) gives a collider nothing can hit.
#include <vector>

#include "engine/physics/collider_2d.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
  public:
    int pathCount() const { return 1; }
    // Only path 0 exists; other indices are refused with a log line.
    void SetPath(int index, const std::vector<Vector2>& points);
    std::vector<Vector2> GetPath(int index) const;

    const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(const std::vector<Vector2>& points);

    // Draws the path itself rather than the convex parts it was cut into.
    void AppendOutline(std::vector<std::pair<Vector2, Vector2>>& segments) const override;

  protected:
    void BuildLocalShape(LocalShape& out) const override;

  private:
    friend void RegisterPhysicsTypes();
    std::vector<Vector2> points_;
};

}  // namespace engine
