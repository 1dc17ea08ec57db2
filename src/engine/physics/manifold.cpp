/*
 * Builds the contact normal and one or two contact points for a pair of convex pieces.
 * CollidePieces picks the routine by kind: circles are solved from their centre distance, a
 * polygon and a circle from the nearest face or corner, and two polygons by finding the face of
 * least overlap and clipping the other's facing edge against it. Points lie halfway between the
 * two surfaces. The routines rely on normals[i] being the outward unit normal of the edge from
 * vertices[i] to vertices[i + 1].
 */
#include "engine/physics/manifold.h"

#include <cmath>

namespace engine {

namespace {

float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

bool Circles(const ShapePiece& a, const ShapePiece& b, float margin, Manifold& m) {
    Vector2 d = b.center - a.center;
    float dist = d.magnitude();
    float sep = dist - a.radius - b.radius;
    if (sep > margin) return false;
    // Concentric circles have no direction between them, so up is used and a division by zero
    // avoided.
    m.normal = dist > 1e-9f ? d / dist : Vector2{0, 1};
    m.count = 1;
    // Circles of radius 1 at x = 0 and x = 1.5 give sep -0.5 and a point at x = 0.75, midway
    // between the surfaces at 1 and 0.5.
    m.points[0] = (a.center + m.normal * a.radius + b.center - m.normal * b.radius) * 0.5f;
    m.separations[0] = sep;
    return true;
}

// Normal from the polygon towards the circle.
bool PolygonCircle(const ShapePiece& poly, const ShapePiece& circle, float margin, Manifold& m) {
    const Vector2 c = circle.center;
    const float r = circle.radius;
    int face = 0;
    float best = -1e30f;
    for (int i = 0; i < poly.count; ++i) {
        float s = Dot(poly.normals[i], c - poly.vertices[i]);
        if (s > best) {
            best = s;
            face = i;
        }
    }
    // best is at most the true distance, so this early exit drops no contact; near a corner the
    // distance is tested again.
    if (best > r + margin) return false;
    const Vector2 v1 = poly.vertices[face], v2 = poly.vertices[(face + 1) % poly.count];
    Vector2 normal = poly.normals[face];
    Vector2 surface;  // nearest point of the polygon
    if (best <= 0) {
        surface = c - normal * best;
    } else if (Dot(c - v1, v2 - v1) <= 0 || Dot(c - v2, v1 - v2) <= 0) {
        Vector2 v = Dot(c - v1, v2 - v1) <= 0 ? v1 : v2;
        Vector2 d = c - v;
        float dist = d.magnitude();
        if (dist - r > margin) return false;
        if (dist > 1e-9f) normal = d / dist;
        surface = v;
    } else {
        surface = c - normal * best;
    }
    float sep = Dot(c - surface, normal) - r;
    m.normal = normal;
    m.count = 1;
    m.points[0] = (surface + c - normal * r) * 0.5f;
    m.separations[0] = sep;
    return true;
}

// The face of `a` along which `b` lies furthest out.
float MaxSeparation(const ShapePiece& a, const ShapePiece& b, int& face) {
    float best = -1e30f;
    face = 0;
    for (int i = 0; i < a.count; ++i) {
        float m = 1e30f;
        for (int j = 0; j < b.count; ++j)
            m = std::fmin(m, Dot(a.normals[i], b.vertices[j] - a.vertices[i]));
        // A face's gap is that of b's deepest vertex, and the largest gap over the faces is kept.
        // A positive one separates the pieces.
        if (m > best) {
            best = m;
            face = i;
        }
    }
    return best;
}

// Keeps the part of segment (p[0], p[1]) with dot(n, x) <= offset; false when nothing is left.
bool ClipSegment(Vector2 p[2], Vector2 n, float offset) {
    float d0 = Dot(n, p[0]) - offset, d1 = Dot(n, p[1]) - offset;
    if (d0 > 0 && d1 > 0) return false;
    if (d0 > 0 || d1 > 0) {
        // Exactly one end is outside, so the divisor can't be zero; d0 = 1 and d1 = -3 cut a
        // quarter of the way along.
        Vector2 cut = p[0] + (p[1] - p[0]) * (d0 / (d0 - d1));
        (d0 > 0 ? p[0] : p[1]) = cut;
    }
    return true;
}

bool Polygons(const ShapePiece& a, const ShapePiece& b, float margin, Manifold& m) {
    int faceA, faceB;
    float sepA = MaxSeparation(a, b, faceA);
    if (sepA > margin) return false;
    float sepB = MaxSeparation(b, a, faceB);
    if (sepB > margin) return false;
    // Prefer a's face unless b's is clearly better, so the choice doesn't flicker.
    bool flip = sepB > sepA + 0.0005f;
    const ShapePiece& ref = flip ? b : a;
    const ShapePiece& inc = flip ? a : b;
    const int face = flip ? faceB : faceA;
    const Vector2 n = ref.normals[face];
    const Vector2 v1 = ref.vertices[face], v2 = ref.vertices[(face + 1) % ref.count];

    // The edge of inc that faces ref most directly is the one whose normal is most opposed to n.
    int incFace = 0;
    float most = 1e30f;
    for (int i = 0; i < inc.count; ++i) {
        float d = Dot(n, inc.normals[i]);
        if (d < most) {
            most = d;
            incFace = i;
        }
    }
    Vector2 seg[2] = {inc.vertices[incFace], inc.vertices[(incFace + 1) % inc.count]};
    Vector2 t = (v2 - v1).normalized();
    if (!ClipSegment(seg, -t, -Dot(t, v1)) || !ClipSegment(seg, t, Dot(t, v2))) return false;

    m.count = 0;
    m.normal = flip ? -n : n;
    for (Vector2 p : seg) {
        float sep = Dot(n, p - v1);
        if (sep > margin) continue;
        // A sep of -0.2 moves the point 0.1 out along n, halfway to the reference face.
        m.points[m.count] = p - n * (sep * 0.5f);
        m.separations[m.count] = sep;
        ++m.count;
    }
    return m.count > 0;
}

}  // namespace

bool CollidePieces(const ShapePiece& a, const ShapePiece& b, float margin, Manifold& m) {
    using K = ShapePiece::Kind;
    // Resetting m leaves count at 0 when no contact is found.
    m = Manifold{};
    if (a.kind == K::Circle && b.kind == K::Circle) return Circles(a, b, margin, m);
    if (a.kind == K::Polygon && b.kind == K::Circle) return PolygonCircle(a, b, margin, m);
    if (a.kind == K::Circle) {
        if (!PolygonCircle(b, a, margin, m)) return false;
        // The arguments were swapped, so the normal is turned back to run from a to b; the midway
        // point needs no change.
        m.normal = -m.normal;
        return true;
    }
    return Polygons(a, b, margin, m);
}

}  // namespace engine
