#pragma once
// The convex pieces every collider is made of, in world space, and the exact tests on them:
// ray casts, point containment and positive-area overlap. Colliders break their shapes into
// pieces (a box is one, a concave polygon several triangles, a tilemap many boxes); the
// broadphase holds one leaf per piece.
#include <cmath>
#include <cstdint>

#include "engine/math/vector.h"

namespace engine {

struct ShapePiece {
    static constexpr int kMaxVertices = 8;
    enum class Kind : uint8_t { Circle, Polygon };

    Kind kind = Kind::Polygon;
    uint8_t count = 0;  // polygon vertices
    float radius = 0;   // circle
    Vector2 center;     // circle centre, polygon centroid
    // Counter-clockwise; normals[i] is the outward normal of the edge vertices[i] -> vertices[i+1].
    Vector2 vertices[kMaxVertices];
    Vector2 normals[kMaxVertices];
    Vector2 lower, upper;  // axis-aligned bounds

    float area() const;
};

// A convex polygon from up to kMaxVertices points in either winding. False (and an empty piece)
// when the points are not finite or enclose no area.
bool MakePolygonPiece(const Vector2* points, int count, ShapePiece& out);
bool MakeCirclePiece(Vector2 center, float radius, ShapePiece& out);
// A box centred on `center`, turned by `angleDegrees`.
bool MakeBoxPiece(Vector2 center, Vector2 size, float angleDegrees, ShapePiece& out);

struct RayPieceHit {
    float distance = 0;
    Vector2 normal;
};

// `direction` has unit length. An origin inside the piece hits at distance 0 with normal
// -direction; an origin on the boundary counts as inside when the ray heads into the piece.
bool RayCastPiece(const ShapePiece& piece, Vector2 origin, Vector2 direction, float maxDistance,
                  RayPieceHit& hit);

// Closed test: points on the boundary are inside.
bool PieceContainsPoint(const ShapePiece& piece, Vector2 p);

// Signed distance between the pieces: positive when apart, negative when they overlap (at most
// the depth along the best separating axis).
float PieceSeparation(const ShapePiece& a, const ShapePiece& b);

// Overlap with positive area: pieces that only touch do not overlap.
bool PiecesOverlap(const ShapePiece& a, const ShapePiece& b);

// Rounding allowance for "touching": grows with the size of the coordinates involved.
float TouchTolerance(const ShapePiece& a, const ShapePiece& b);

// Area, centroid and polar moment about the centroid at unit density.
void PieceMassData(const ShapePiece& piece, float& area, Vector2& centroid, float& inertia);

// The piece moved rigidly: turned by `angleRadians` about `pivot`, which goes to `newPivot`.
ShapePiece MovePiece(const ShapePiece& piece, Vector2 pivot, Vector2 newPivot, float angleRadians);

inline bool IsFinite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace engine
