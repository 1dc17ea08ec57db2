#pragma once
// Contact points between two touching (or nearly touching) pieces, for the body solver.
#include "engine/physics/shape_piece.h"

namespace engine {

struct Manifold {
    Vector2 normal;  // from piece a towards piece b
    int count = 0;
    Vector2 points[2];
    float separations[2] = {0, 0};  // negative while overlapping
};

// False when the pieces are further apart than `margin`.
bool CollidePieces(const ShapePiece& a, const ShapePiece& b, float margin, Manifold& m);

}  // namespace engine
