/*
 * Builds, combines and interpolates rotations, converts them to and from Euler degrees, and
 * composes, applies and inverts affine matrices. Euler and eulerAngles are a pair that depend on
 * the same axis order, so a change to one needs the matching change in the other. In products of
 * both quaternions and matrices the right operand acts first. TRS carries a rotation into matrix
 * form by rotating the scaled axes.
 */
#include "engine/math/quaternion.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"

namespace engine {

// Stores the axis times the sine of the half angle, and its cosine in w: 90 degrees about z gives
// (0, 0, 0.7071, 0.7071). The axis may have any length above 1e-5; a shorter one normalizes to
// zero and leaves no axis to turn about.
Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.normalized();
    float h = degrees * mathf::Deg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::Euler(Vector3 d) {
    // z first, then x, then y: q = qy * qx * qz.
    Quaternion qx = AngleAxis(d.x, {1, 0, 0});
    Quaternion qy = AngleAxis(d.y, {0, 1, 0});
    Quaternion qz = AngleAxis(d.z, {0, 0, 1});
    return qy * qx * qz;
}

// Order matters: (a * b) * v turns v by b first and then by a.
Quaternion Quaternion::operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Rotates without building a matrix, using v + 2w(u × v) + 2u × (u × v), where t holds 2(u × v).
// This holds for unit quaternions only; another length would also distort v.
Vector3 Quaternion::operator*(Vector3 v) const {
    Vector3 u{x, y, z};
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

Quaternion Quaternion::normalized() const {
    float m = std::sqrt(x * x + y * y + z * z + w * w);
    // A quaternion this short has no usable direction, so identity replaces a division by nearly
    // zero.
    if (m < 1e-12f) return identity();
    return {x / m, y / m, z / m, w / m};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = mathf::Clamp01(t);
    float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation, so negating b when the dot product is negative picks the
    // shorter arc.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // For nearly equal rotations sin(th) approaches zero and rounding may push d past 1, where
    // acos gives NaN. A straight blend, brought back to unit length, avoids both.
    if (d > 0.9995f) {
        return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                          a.w + (b.w - a.w) * t}
            .normalized();
    }
    float th = std::acos(d);
    float s = std::sin(th);
    // The weights run from (1, 0) at t = 0 to (0, 1) at t = 1, which keeps the turning speed
    // constant.
    float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The absolute value treats q and -q as equal, and the cap at 1 keeps acos within its domain.
    float d = std::min(std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w), 1.0f);
    // The dot product gives the cosine of half the angle, hence the doubling. Differences below
    // about 0.16 degrees are reported as 0.
    return d > 0.999999f ? 0.0f : 2.0f * std::acos(d) * mathf::Rad2Deg;
}

namespace {
float Wrap360(float deg) {
    // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270 on the next line.
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360, which would fall outside [0, 360).
    if (r >= 360.0f) r -= 360.0f;
    // Snap values a hair below a whole degree so 90 reads back as 90, not 89.99999.
    float nearest = std::round(r);
    if (std::fabs(r - nearest) < 1e-4f) r = nearest == 360.0f ? 0.0f : nearest;
    return r;
}
}  // namespace

Vector3 Quaternion::eulerAngles() const {
    // Inverse of q = qy * qx * qz (rotation matrix R = Ry Rx Rz).
    float r21 = 2 * (y * z - w * x);  // -sin(x)
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    float sx = mathf::Clamp(-r21, -1.0f, 1.0f);
    float ax, ay, az;
    // With x at ±90 the y and z turns share one axis and cannot be told apart, so z is set to 0
    // and y takes the whole turn: Euler(90, 30, 10) reads back as about (90, 20, 0). The threshold
    // covers x within roughly 0.26 degrees of ±90.
    if (std::fabs(sx) > 0.99999f) {
        ax = sx > 0 ? 90.0f : -90.0f;
        ay = std::atan2(-2 * (x * z - w * y), 1 - 2 * (y * y + z * z)) * mathf::Rad2Deg;
        az = 0;
    } else {
        ax = std::asin(sx) * mathf::Rad2Deg;
        ay = std::atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y)) * mathf::Rad2Deg;
        az = std::atan2(2 * (x * y + w * z), 1 - 2 * (x * x + z * z)) * mathf::Rad2Deg;
    }
    return {Wrap360(ax), Wrap360(ay), Wrap360(az)};
}

namespace {
bool FiniteNonZero(float v) {
    return v != 0 && std::isfinite(v);
}
}  // namespace

Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion r, Vector3 s) {
    Matrix4x4 m;
    // No turn: the rotations below would give exactly the scales on the diagonal and +0
    // elsewhere (zero and non-finite scales aside, where signs of zero and NaNs can differ).
    if (r.x == 0 && r.y == 0 && r.z == 0 && r.w == 1 && FiniteNonZero(s.x) &&
        FiniteNonZero(s.y) && FiniteNonZero(s.z)) {
        // A new matrix starts as identity, so only the diagonal and the translation need writing.
        m.m[0] = s.x;
        m.m[5] = s.y;
        m.m[10] = s.z;
        m.m[12] = t.x; m.m[13] = t.y; m.m[14] = t.z;
        return m;
    }
    // Each column is where a scaled axis lands after the rotation, so the matrix scales first,
    // then rotates, then translates.
    Vector3 cx = r * Vector3{s.x, 0, 0};
    Vector3 cy = r * Vector3{0, s.y, 0};
    Vector3 cz = r * Vector3{0, 0, s.z};
    m.m[0] = cx.x; m.m[1] = cx.y; m.m[2] = cx.z; m.m[3] = 0;
    m.m[4] = cy.x; m.m[5] = cy.y; m.m[6] = cy.z; m.m[7] = 0;
    m.m[8] = cz.x; m.m[9] = cz.y; m.m[10] = cz.z; m.m[11] = 0;
    m.m[12] = t.x; m.m[13] = t.y; m.m[14] = t.z; m.m[15] = 1;
    return m;
}

// Maps the box to -1..1 on each axis, with z = -n going to -1 and z = -f to 1. For l = 0 and r =
// 800, x = 200 becomes -0.5. The two limits of each pair must differ, since their difference is a
// divisor.
Matrix4x4 Matrix4x4::Ortho(float l, float r, float b, float t, float n, float f) {
    Matrix4x4 m;
    m.m[0] = 2 / (r - l);
    m.m[5] = 2 / (t - b);
    m.m[10] = -2 / (f - n);
    m.m[12] = -(r + l) / (r - l);
    m.m[13] = -(t + b) / (t - b);
    m.m[14] = -(f + n) / (f - n);
    return m;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c)
        for (int rr = 0; rr < 4; ++rr) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += at(rr, k) * o.at(k, c);
            r.at(rr, c) = s;
        }
    return r;
}

// Adds the translation and ignores the bottom row, so there is no perspective divide.
Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

// Leaves out the translation, as suits directions and offsets; scale still applies, so lengths can
// change.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Matrix4x4 Matrix4x4::inverse() const {
    // General affine inverse: invert the 3x3 part, then the translation.
    const float a = at(0, 0), b = at(0, 1), c = at(0, 2);
    const float d = at(1, 0), e = at(1, 1), f = at(1, 2);
    const float g = at(2, 0), h = at(2, 1), i = at(2, 2);
    float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    Matrix4x4 r;
    // The determinant shrinks with the cube of a uniform scale, so a scale of 1e-7 already counts
    // as collapsed. r is still identity here, so only the translation gets undone.
    if (std::fabs(det) < 1e-20f) {
        // A zero scale collapses the space; keep queries finite instead of producing NaN.
        r.m[12] = -m[12];
        r.m[13] = -m[13];
        r.m[14] = -m[14];
        return r;
    }
    float id = 1.0f / det;
    r.at(0, 0) = (e * i - f * h) * id;
    r.at(0, 1) = (c * h - b * i) * id;
    r.at(0, 2) = (b * f - c * e) * id;
    r.at(1, 0) = (f * g - d * i) * id;
    r.at(1, 1) = (a * i - c * g) * id;
    r.at(1, 2) = (c * d - a * f) * id;
    r.at(2, 0) = (d * h - e * g) * id;
    r.at(2, 1) = (b * g - a * h) * id;
    r.at(2, 2) = (a * e - b * d) * id;
    Vector3 t{m[12], m[13], m[14]};
    // Needs the finished 3x3 part of r, since the inverse translation is the old one passed
    // through it and negated. A scale of 2 with translation (4, 0, 0) inverts to scale 0.5 and
    // translation (-2, 0, 0).
    Vector3 it = r.MultiplyVector(t);
    r.m[12] = -it.x;
    r.m[13] = -it.y;
    r.m[14] = -it.z;
    return r;
}

}  // namespace engine
