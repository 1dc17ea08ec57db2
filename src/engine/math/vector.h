/*
 * Defines the plain value types that the maths and touch code pass around, with small operations
 * inline and longer ones only declared. Vector2 and Vector3 convert into each other implicitly, so
 * 2D and 3D code mix freely at the price of silently losing z. Rect stores a corner and a size
 * while Bounds stores a centre and half sizes, and the two also treat their edges differently.
 */
#pragma once
// Single-precision 2D/3D vectors, colours and rectangles used throughout the game.
#include <cmath>
#include <ostream>

namespace engine {

// Starts at (0, 0), so a default-constructed value is usable as a zero offset.
struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 down() { return {0, -1}; }
    static constexpr Vector2 left() { return {-1, 0}; }
    static constexpr Vector2 right() { return {1, 0}; }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // Has no zero check: dividing by 0 gives infinities or NaN, so callers such as MoveTowards
    // test the length first.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr Vector2& operator/=(float s) { x /= s; y /= s; return *this; }
    // Compares exactly, without tolerance. TouchTracker::EndFrame relies on this to tell moved
    // from stationary, so even the smallest change counts as movement.
    constexpr bool operator==(const Vector2&) const = default;

    float magnitude() const { return std::sqrt(x * x + y * y); }
    // Skips the square root, which is enough for comparing lengths; compare it with a squared
    // limit.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    // Vectors no longer than 1e-5 come back as zero instead of being blown up from rounding noise,
    // so callers can't assume a unit length. (3, 4) gives (0.6, 0.8).
    Vector2 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
    }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    // The z part of the 3D cross product: positive when b lies counterclockwise of a, so right and
    // up give 1. SignedAngle takes its sign from here.
    static constexpr float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);
    // A t outside [0, 1] extrapolates: from 0 to 10 with t = 1.5 gives 15.
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // Moves by at most maxDelta and stops on the target; a negative maxDelta moves away from it.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta);
    // Unsigned angle in degrees between two directions.
    static float Angle(Vector2 from, Vector2 to);
    // In degrees within (-180, 180], positive when to is counterclockwise of from.
    static float SignedAngle(Vector2 from, Vector2 to);
    // A quarter turn counterclockwise: (1, 0) becomes (0, 1).
    static Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    // The normal must have unit length, or the correction is scaled by its square. Direction (1,
    // -1) on normal (0, 1) gives (1, 1).
    static Vector2 Reflect(Vector2 dir, Vector2 normal) { return dir - normal * (2 * Dot(dir, normal)); }
    static Vector2 ClampMagnitude(Vector2 v, float maxLength);
};

// Allows the scalar on the left; the member operator covers only v * s.
constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    // z may be left out, so Vector3{1, 2} lies in the z = 0 plane.
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: 2D↔3D conversions are everywhere
    // Drops z without a cast, so handing 3D points to a Vector2 function such as Vector2::Distance
    // ignores their depth.
    constexpr operator Vector2() const { return {x, y}; }    // NOLINT

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr bool operator==(const Vector3&) const = default;

    // Counts z as well. For a distance in the plane, convert to Vector2 first, or a difference in
    // depth adds to it.
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    // Uses the same cutoff as the 2D version: a length of 1e-5 or less gives the zero vector,
    // which Quaternion::AngleAxis passes on when its axis is that short.
    Vector3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
    }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Swapping the operands negates the result; right × up is forward. Quaternion's vector
    // rotation depends on this order.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t);
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta);
    // Unsigned, from 0 to 180 degrees, because two 3D directions alone do not define which way
    // round is positive.
    static float Angle(Vector3 from, Vector3 to);
};

constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

// Whole-number pair without arithmetic operators or conversions to the float vectors, so mixing
// them takes explicit code.
struct Vector2Int {
    int x = 0, y = 0;
    constexpr bool operator==(const Vector2Int&) const = default;
};

// Defaults to opaque white, which leaves other colours unchanged when multiplied. The operators do
// not clamp, so channels can leave 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    // Transparent black, so blending towards it darkens as well as fades: halfway from white gives
    // 0.5 in all four channels.
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }

    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales alpha along with the colour channels, so halving an opaque colour also makes it half
    // transparent.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr bool operator==(const Color&) const = default;

    // Clamps t and blends each channel separately, alpha included.
    static Color Lerp(Color a, Color b, float t);
};

// Axis-aligned rectangle: position is the minimum corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    // Derived from the corner and size, so changing x moves the rectangle without resizing it.
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr Vector2 size() const { return {width, height}; }
    // The lower edges are inside and the upper ones outside, so rectangles sharing an edge do not
    // both claim a point on it. With x = 0 and width 10, 0 is in and 10 is out; a zero or negative
    // size contains nothing.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

// Axis-aligned box given by centre and extents (half size), as colliders report their world bounds.
struct Bounds {
    Vector3 center;
    // Expected to be non-negative: a negative extent puts min above max, and Contains2D then
    // rejects every point.
    Vector3 extents;

    constexpr Vector3 size() const { return extents * 2; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    // Expects mn to be no larger than mx on each axis. From 0 to 4 gives centre 2 and extent 2.
    static constexpr Bounds FromMinMax(Vector3 mn, Vector3 mx) {
        return {(mn + mx) * 0.5f, (mx - mn) * 0.5f};
    }
    // Ignores z and, unlike Rect::Contains, includes all four edges.
    constexpr bool Contains2D(Vector2 p) const {
        return p.x >= center.x - extents.x && p.x <= center.x + extents.x &&
               p.y >= center.y - extents.y && p.y <= center.y + extents.y;
    }
    // Boxes that merely touch count as intersecting: one ending at x = 5 meets one starting at x =
    // 5 if their y ranges also meet.
    constexpr bool Intersects2D(const Bounds& o) const {
        return min().x <= o.max().x && max().x >= o.min().x && min().y <= o.max().y &&
               max().y >= o.min().y;
    }
    void Encapsulate(Vector3 p);
    // The amount is added to the full size, half on each side: Expand(2) raises each extent by 1.
    void Expand(float amount) { extents += Vector3{amount, amount, amount} * 0.5f; }
};

std::ostream& operator<<(std::ostream& os, Vector2 v);
// Without its own overload a Vector3 would convert to Vector2 and print without z.
std::ostream& operator<<(std::ostream& os, Vector3 v);
std::ostream& operator<<(std::ostream& os, Color c);

}  // namespace engine
