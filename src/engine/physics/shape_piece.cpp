/*
 * Builds convex pieces and answers geometric questions about them. The makers check their input,
 * then store counter-clockwise vertices, unit outward normals, the centroid and the bounds, and
 * the ray, containment, separation and mass code relies on all of these without checking them
 * again. A piece with no vertices would pass straight through the loops over faces, so use a piece
 * only when its maker returned true. PiecesOverlap rejects by bounds before it pays for
 * PieceSeparation.
 */
#include "engine/physics/shape_piece.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"

namespace engine {

namespace {

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}
float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

// Needs the kind and the centre and radius, or at least one vertex, to be set already, so it runs
// last wherever a piece is built or moved.
void SetBounds(ShapePiece& p) {
    if (p.kind == ShapePiece::Kind::Circle) {
        p.lower = {p.center.x - p.radius, p.center.y - p.radius};
        p.upper = {p.center.x + p.radius, p.center.y + p.radius};
        return;
    }
    p.lower = p.upper = p.vertices[0];
    for (int i = 1; i < p.count; ++i) {
        p.lower = {std::min(p.lower.x, p.vertices[i].x), std::min(p.lower.y, p.vertices[i].y)};
        p.upper = {std::max(p.upper.x, p.vertices[i].x), std::max(p.upper.y, p.vertices[i].y)};
    }
}

float SegmentDistanceSq(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float len2 = Dot(ab, ab);
    // Clamping keeps the nearest point between a and b; a zero-length segment is measured from a
    // instead of dividing by zero.
    float t = len2 > 0 ? mathf::Clamp01(Dot(p - a, ab) / len2) : 0.0f;
    Vector2 d = p - (a + ab * t);
    return Dot(d, d);
}

// Largest separation of `b` from the faces of polygon `a`.
float FaceSeparation(const ShapePiece& a, const ShapePiece& b) {
    float best = -mathf::Infinity;
    for (int i = 0; i < a.count; ++i) {
        // The vertex of b furthest behind face i decides that face: if even this one is in front,
        // the face separates the pieces.
        float m = mathf::Infinity;
        for (int j = 0; j < b.count; ++j)
            m = std::min(m, Dot(a.normals[i], b.vertices[j] - a.vertices[i]));
        best = std::max(best, m);
    }
    return best;
}

// Beyond a corner the face distance falls short, hence the second pass over the edges. For a
// square from -1 to 1 and a circle of radius 1 at (4, 5), the best face gives 4 but the corner (1,
// 1) is 5 away, so the result is 4.
float PolygonCircleSeparation(const ShapePiece& poly, Vector2 c, float r) {
    float maxFace = -mathf::Infinity;
    for (int i = 0; i < poly.count; ++i)
        maxFace = std::max(maxFace, Dot(poly.normals[i], c - poly.vertices[i]));
    if (maxFace <= 0) return maxFace - r;  // centre inside
    float d2 = mathf::Infinity;
    for (int i = 0; i < poly.count; ++i)
        d2 = std::min(d2,
                      SegmentDistanceSq(c, poly.vertices[i], poly.vertices[(i + 1) % poly.count]));
    return std::sqrt(d2) - r;
}

}  // namespace

float ShapePiece::area() const {
    if (kind == Kind::Circle) return mathf::PI * radius * radius;
    float a = 0;
    // Shoelace sum, positive because the vertices run counter-clockwise.
    for (int i = 0; i < count; ++i) a += Cross(vertices[i], vertices[(i + 1) % count]);
    return a * 0.5f;
}

bool MakePolygonPiece(const Vector2* points, int count, ShapePiece& out) {
    // Cleared before the points are read, so `points` must not lie inside `out`. Convexity is the
    // caller's to ensure; it isn't tested.
    out = ShapePiece{};
    if (count < 3 || count > ShapePiece::kMaxVertices) return false;
    Vector2 v[ShapePiece::kMaxVertices];
    int n = 0;
    for (int i = 0; i < count; ++i) {
        if (!IsFinite(points[i])) return false;
        // A repeated point would make an edge without direction, and so without a normal. The loop
        // after this one drops a last point that closes the ring.
        if (n > 0 && points[i] == v[n - 1]) continue;
        v[n++] = points[i];
    }
    while (n > 1 && v[n - 1] == v[0]) --n;
    if (n < 3) return false;

    Vector2 lo = v[0], hi = v[0];
    for (int i = 1; i < n; ++i) {
        lo = {std::min(lo.x, v[i].x), std::min(lo.y, v[i].y)};
        hi = {std::max(hi.x, v[i].x), std::max(hi.y, v[i].y)};
    }
    // Work relative to the first vertex so the area keeps its precision far from the origin.
    float twiceArea = 0;
    for (int i = 1; i + 1 < n; ++i) twiceArea += Cross(v[i] - v[0], v[i + 1] - v[0]);
    Vector2 ext = hi - lo;
    // The limit scales with the shape's extent: a sliver 1000 long has a limit of 1e-3 on twice
    // its area, so it fails at a height of about 1e-6. The fixed limit covers shapes so small that
    // the scaled one vanishes.
    if (std::fabs(twiceArea) <= 1e-9f * Dot(ext, ext) || std::fabs(twiceArea) < 1e-20f)
        return false;
    // The normals below point outward only for counter-clockwise order.
    if (twiceArea < 0) std::reverse(v, v + n);

    out.kind = ShapePiece::Kind::Polygon;
    out.count = static_cast<uint8_t>(n);
    Vector2 centroid;
    float area = 0;
    for (int i = 0; i < n; ++i) {
        out.vertices[i] = v[i];
        Vector2 e = v[(i + 1) % n] - v[i];
        float len = e.magnitude();
        // The edge turned a quarter clockwise: a bottom edge (2, 0) gives (0, -1).
        out.normals[i] = len > 0 ? Vector2{e.y / len, -e.x / len} : Vector2{};
        if (i >= 1 && i + 1 < n) {
            float a = Cross(v[i] - v[0], v[i + 1] - v[0]) * 0.5f;
            area += a;
            // Each fan triangle's centroid, relative to v[0], is a third of its corners' sum (v[0]
            // itself adds nothing), weighted by its area.
            centroid += (v[i] - v[0] + v[i + 1] - v[0]) * (a / 3.0f);
        }
    }
    out.center = v[0] + (area != 0 ? centroid / area : Vector2{});
    SetBounds(out);
    return true;
}

bool MakeCirclePiece(Vector2 center, float radius, ShapePiece& out) {
    out = ShapePiece{};
    if (!IsFinite(center) || !std::isfinite(radius) || radius <= 0) return false;
    out.kind = ShapePiece::Kind::Circle;
    out.center = center;
    out.radius = radius;
    SetBounds(out);
    return true;
}

bool MakeBoxPiece(Vector2 center, Vector2 size, float angleDegrees, ShapePiece& out) {
    float a = angleDegrees * mathf::Deg2Rad;
    // Half-axes of the turned box. One negative size merely flips the winding, which
    // MakePolygonPiece puts right; a zero size encloses no area and fails there.
    Vector2 ax{std::cos(a) * size.x * 0.5f, std::sin(a) * size.x * 0.5f};
    Vector2 ay{-std::sin(a) * size.y * 0.5f, std::cos(a) * size.y * 0.5f};
    Vector2 pts[4] = {center - ax - ay, center + ax - ay, center + ax + ay, center - ax + ay};
    return MakePolygonPiece(pts, 4, out);
}

bool RayCastPiece(const ShapePiece& p, Vector2 origin, Vector2 dir, float maxDistance,
                  RayPieceHit& hit) {
    if (p.kind == ShapePiece::Kind::Circle) {
        Vector2 m = origin - p.center;
        // With a unit `dir` the hit solves t*t + 2*b*t + c = 0, and the smaller root is the entry.
        // From (-5, 0) along (1, 0) at a circle of radius 2 round the origin: b = -5, c = 21, disc
        // = 4, t = 3.
        float b = Dot(m, dir);
        float c = Dot(m, m) - p.radius * p.radius;
        if (c < 0 || (c == 0 && b < 0)) {
            hit = {0, -dir};
            return true;
        }
        float disc = b * b - c;
        if (disc < 0 || b > 0) return false;
        float t = -b - std::sqrt(disc);
        if (t < 0 || t > maxDistance) return false;
        hit = {t, (m + dir * t) / p.radius};
        return true;
    }
    // Clip the ray against every face's half-plane; the last face it enters gives the hit.
    float lower = 0, upper = maxDistance;
    // Stays -1 while no face is entered after distance 0, which means the origin is not outside.
    int index = -1;
    for (int i = 0; i < p.count; ++i) {
        // `num` is negative when the origin is in front of the face, `den` when the ray heads in
        // through it. Comparing against lower * den avoids a division; the sign of `den` flips the
        // inequality. For the face x = -1 seen from x = -4, num = -3 and den = -1, so lower
        // becomes 3.
        float num = Dot(p.normals[i], p.vertices[i] - origin);
        float den = Dot(p.normals[i], dir);
        if (den == 0) {
            // Parallel to this face and in front of it, so the ray can never get behind it.
            if (num < 0) return false;
        } else if (den < 0) {
            if (num < lower * den) {
                lower = num / den;
                index = i;
            }
        } else if (num < upper * den) {
            upper = num / den;
        }
        if (upper < lower) return false;
    }
    if (index >= 0) {
        hit = {lower, p.normals[index]};
        return true;
    }
    // The origin is inside; a ray that leaves at once from the boundary does not count.
    if (upper <= 0) return false;
    hit = {0, -dir};
    return true;
}

bool PieceContainsPoint(const ShapePiece& p, Vector2 q) {
    if (p.kind == ShapePiece::Kind::Circle) {
        Vector2 d = q - p.center;
        return Dot(d, d) <= p.radius * p.radius;
    }
    for (int i = 0; i < p.count; ++i)
        if (Dot(p.normals[i], q - p.vertices[i]) > 0) return false;
    return true;
}

float PieceSeparation(const ShapePiece& a, const ShapePiece& b) {
    using K = ShapePiece::Kind;
    if (a.kind == K::Circle && b.kind == K::Circle)
        return (b.center - a.center).magnitude() - a.radius - b.radius;
    if (a.kind == K::Polygon && b.kind == K::Circle)
        return PolygonCircleSeparation(a, b.center, b.radius);
    if (a.kind == K::Circle) return PolygonCircleSeparation(b, a.center, a.radius);
    // The separating axis may belong to either polygon, so both sets of faces are asked.
    return std::max(FaceSeparation(a, b), FaceSeparation(b, a));
}

float TouchTolerance(const ShapePiece& a, const ShapePiece& b) {
    float m = 0;
    for (Vector2 v : {a.lower, a.upper, b.lower, b.upper})
        m = std::max({m, std::fabs(v.x), std::fabs(v.y)});
    // At coordinates around 100 this allows 5e-5.
    return 1e-5f + 4e-7f * m;
}

bool PiecesOverlap(const ShapePiece& a, const ShapePiece& b) {
    float tol = TouchTolerance(a, b);
    // Boxes that merely touch leave here, as do most distant pairs.
    if (a.upper.x - b.lower.x <= tol || b.upper.x - a.lower.x <= tol ||
        a.upper.y - b.lower.y <= tol || b.upper.y - a.lower.y <= tol)
        return false;
    return PieceSeparation(a, b) < -tol;
}

void PieceMassData(const ShapePiece& p, float& area, Vector2& centroid, float& inertia) {
    if (p.kind == ShapePiece::Kind::Circle) {
        area = mathf::PI * p.radius * p.radius;
        centroid = p.center;
        inertia = area * p.radius * p.radius * 0.5f;
        return;
    }
    area = 0;
    inertia = 0;
    centroid = p.center;
    for (int i = 0; i < p.count; ++i) {
        // Triangles fan out from the centroid, so the moment is about it with no shift afterwards.
        // A 2 by 2 square has four triangles of area 1 and moment 2/3 each: area 4, inertia 8/3.
        Vector2 e1 = p.vertices[i] - p.center, e2 = p.vertices[(i + 1) % p.count] - p.center;
        float d = Cross(e1, e2);
        area += d * 0.5f;
        inertia += d / 12.0f * (Dot(e1, e1) + Dot(e1, e2) + Dot(e2, e2));
    }
}

ShapePiece MovePiece(const ShapePiece& p, Vector2 pivot, Vector2 newPivot, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    auto turn = [&](Vector2 v) { return Vector2{c * v.x - s * v.y, s * v.x + c * v.y}; };
    ShapePiece out = p;
    out.center = newPivot + turn(p.center - pivot);
    for (int i = 0; i < p.count; ++i) {
        out.vertices[i] = newPivot + turn(p.vertices[i] - pivot);
        // Normals are directions: they turn but don't shift, and stay unit length.
        out.normals[i] = turn(p.normals[i]);
    }
    // Turning changes the axis-aligned extent, so the old bounds can't just be shifted.
    SetBounds(out);
    return out;
}

}  // namespace engine
