/*
 * Holds the vector, colour and box operations that need mathf or the standard algorithms. The
 * vector Lerps clamp t and hand over to LerpUnclamped, and the 2D and 3D forms of MoveTowards and
 * Angle follow the same steps, so a change to one usually belongs in its twin.
 */
#include "engine/math/vector.h"

#include <algorithm>

#include "engine/math/mathf.h"

namespace engine {

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, mathf::Clamp01(t)); }

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
    Vector2 d = target - current;
    float dist = d.magnitude();
    // Returning the target stops overshoot, and the zero test prevents 0 / 0 when maxDelta is
    // negative. From (0, 0) to (3, 4) with maxDelta 1 the step is (0.6, 0.8).
    if (dist <= maxDelta || dist == 0) return target;
    return current + d / dist * maxDelta;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    // A zero-length input has no direction, so the angle is reported as 0.
    if (denom < 1e-15f) return 0;
    float c = mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(c) * mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    float a = Angle(from, to);
    // Counterclockwise is positive: right to up gives 90. Exactly opposite vectors have a zero
    // cross product and give +180.
    return Cross(from, to) >= 0 ? a : -a;
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
    float m = v.magnitude();
    // Scales without turning: (3, 4) limited to 2 becomes (1.2, 1.6).
    return m > maxLength && m > 0 ? v / m * maxLength : v;
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, mathf::Clamp01(t)); }

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    Vector3 d = target - current;
    float dist = d.magnitude();
    if (dist <= maxDelta || dist == 0) return target;
    return current + d / dist * maxDelta;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < 1e-15f) return 0;
    float c = mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(c) * mathf::Rad2Deg;
}

Color Color::Lerp(Color a, Color b, float t) {
    t = mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// A default Bounds is a point at the origin, so growing one also takes in the origin; start from a
// box around the first point instead.
void Bounds::Encapsulate(Vector3 p) {
    Vector3 mn = min(), mx = max();
    mn = {std::min(mn.x, p.x), std::min(mn.y, p.y), std::min(mn.z, p.z)};
    mx = {std::max(mx.x, p.x), std::max(mx.y, p.y), std::max(mx.z, p.z)};
    *this = FromMinMax(mn, mx);
}

std::ostream& operator<<(std::ostream& os, Vector2 v) { return os << "(" << v.x << ", " << v.y << ")"; }
std::ostream& operator<<(std::ostream& os, Vector3 v) {
    return os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
std::ostream& operator<<(std::ostream& os, Color c) {
    return os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

}  // namespace engine
