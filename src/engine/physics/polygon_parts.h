#pragma once
// Breaking a polygon collider's path into convex parts. Paths come from level data and from
// game code at run time: any winding, concave, with repeated points, collinear runs, or too few
// points to enclose anything. Degenerate parts are dropped; nothing here fails.
#include <cstdint>
#include <vector>

#include "engine/math/vector.h"
#include "engine/physics/shape_piece.h"

namespace engine {

struct ConvexPart {
    uint8_t count = 0;
    Vector2 points[ShapePiece::kMaxVertices];
};

// Convex parts covering the area the path encloses (triangles where it is concave).
std::vector<ConvexPart> DecomposePath(const std::vector<Vector2>& path);

}  // namespace engine
