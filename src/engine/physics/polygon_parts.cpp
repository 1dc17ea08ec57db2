/*
 * Turns an arbitrary path into convex parts wound counter-clockwise. DecomposePath first cleans
 * the points, then uses the signed area to reject empty paths and reverse clockwise ones, since
 * the later steps take a left turn to mean a convex corner. A convex path with few enough vertices
 * becomes one part; others are cut into triangles.
 */
#include "engine/physics/polygon_parts.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Relative tolerance for "on a line": scaled by the lengths involved.
bool IsLeftTurn(Vector2 a, Vector2 b, Vector2 c) {
    // The cross product grows with the square of the size, so scaling the tolerance by both edge
    // lengths makes the answer the same for small and large polygons.
    float cr = Cross(a, b, c);
    float scale = (b - a).magnitude() * (c - b).magnitude();
    return cr > 1e-6f * scale;
}

bool IsStraight(Vector2 a, Vector2 b, Vector2 c) {
    float cr = Cross(a, b, c);
    float scale = (b - a).magnitude() * (c - b).magnitude();
    return std::fabs(cr) <= 1e-6f * scale;
}

std::vector<Vector2> Clean(const std::vector<Vector2>& path) {
    std::vector<Vector2> v;
    v.reserve(path.size());
    for (Vector2 p : path) {
        if (!IsFinite(p)) continue;
        if (!v.empty() && (p - v.back()).sqrMagnitude() <= 1e-12f) continue;
        v.push_back(p);
    }
    while (v.size() > 1 && (v.back() - v.front()).sqrMagnitude() <= 1e-12f) v.pop_back();
    // Drop collinear middle points (also spikes that double back), until none are left.
    bool changed = true;
    // Removing a point changes its neighbours' corners, including one already passed, so passes
    // repeat until one removes nothing.
    while (changed && v.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < v.size() && v.size() >= 3; ++i) {
            size_t n = v.size();
            Vector2 a = v[(i + n - 1) % n], b = v[i], c = v[(i + 1) % n];
            if (IsStraight(a, b, c)) {
                v.erase(v.begin() + static_cast<long>(i));
                changed = true;
                // Stays on the same index, where the next point now sits. At index 0 the unsigned
                // value wraps and the loop's increment brings it back to 0.
                --i;
            }
        }
    }
    return v;
}

// Sums a fan of signed triangles from v[0], positive for counter-clockwise paths: a unit square
// gives 1 + 1 = 2.
float TwiceArea(const std::vector<Vector2>& v) {
    float a = 0;
    for (size_t i = 1; i + 1 < v.size(); ++i) a += Cross(v[0], v[i], v[i + 1]);
    return a;
}

bool IsConvex(const std::vector<Vector2>& v) {
    size_t n = v.size();
    for (size_t i = 0; i < n; ++i)
        if (!IsLeftTurn(v[i], v[(i + 1) % n], v[(i + 2) % n])) return false;
    return true;
}

void AddPart(std::vector<ConvexPart>& out, std::initializer_list<Vector2> pts) {
    ConvexPart part;
    for (Vector2 p : pts) part.points[part.count++] = p;
    ShapePiece probe;
    // The probe piece is thrown away; building it shows whether the points make a valid polygon.
    if (MakePolygonPiece(part.points, part.count, probe)) out.push_back(part);
}

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    // Closed test: a vertex touching the candidate ear blocks it.
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

void EarClip(std::vector<Vector2> v, std::vector<ConvexPart>& out) {
    while (v.size() > 3) {
        size_t n = v.size();
        bool clipped = false;
        for (size_t i = 0; i < n; ++i) {
            Vector2 a = v[(i + n - 1) % n], b = v[i], c = v[(i + 1) % n];
            if (!IsLeftTurn(a, b, c)) continue;
            bool blocked = false;
            for (size_t j = 0; j < n && !blocked; ++j) {
                Vector2 p = v[j];
                // Compares positions, not indices, so a repeat of a corner elsewhere on the path
                // does not block the ear.
                if (p == a || p == b || p == c) continue;
                blocked = InTriangle(p, a, b, c);
            }
            if (blocked) continue;
            AddPart(out, {a, b, c});
            // Each cut removes one vertex, so the loop ends: a path of n vertices takes at most n
            // - 3 cuts.
            v.erase(v.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        if (!clipped) {
            // A self-crossing path has no ear left: cover the rest with a fan.
            for (size_t k = 1; k + 1 < v.size(); ++k) AddPart(out, {v[0], v[k], v[k + 1]});
            return;
        }
    }
    if (v.size() == 3) AddPart(out, {v[0], v[1], v[2]});
}

}  // namespace

std::vector<ConvexPart> DecomposePath(const std::vector<Vector2>& path) {
    std::vector<ConvexPart> out;
    std::vector<Vector2> v = Clean(path);
    if (v.size() < 3) return out;
    float area = TwiceArea(v);
    if (area == 0) return out;
    if (area < 0) std::reverse(v.begin(), v.end());
    if (v.size() <= static_cast<size_t>(ShapePiece::kMaxVertices) && IsConvex(v)) {
        ConvexPart part;
        for (Vector2 p : v) part.points[part.count++] = p;
        ShapePiece probe;
        if (MakePolygonPiece(part.points, part.count, probe)) out.push_back(part);
        return out;
    }
    EarClip(std::move(v), out);
    return out;
}

}  // namespace engine
