/*
 * Supplies stateless scalar helpers for clamping, interpolation, rounding, stepping and angles in
 * degrees. They build on each other: Clamp01 bounds the blend factors, Repeat underlies PingPong
 * and DeltaAngle, and DeltaAngle gives the angle versions of Lerp and MoveTowards their shorter
 * way round. A change to Repeat or DeltaAngle therefore reaches all of those.
 */
#pragma once
// Scalar helpers with the game's conventions: clamped lerp, halves round to even, sign(0) = +1.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/vector.h"

namespace engine::mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float Epsilon = 1.401298e-45f;

inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float InverseLerp(float a, float b, float v) {
    return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
}
// Sign of 0 counts as +1.
inline float Sign(float v) { return v >= 0 ? 1.0f : -1.0f; }
inline float Abs(float v) { return std::fabs(v); }
// Round halves to the even neighbour.
inline float Round(float v) { return std::nearbyint(v); }
// Under the default rounding mode 2.5 gives 2 and 3.5 gives 4. The result must fit in an int.
inline int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
// The floor matters below zero: -0.5 gives -1, where a bare cast would give 0.
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
// The tolerance is relative to the larger value; the tiny Epsilon term lets two zeros pass the
// strict comparison.
inline bool Approximately(float a, float b) {
    return std::fabs(b - a) <
           std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8);
}
inline float MoveTowards(float current, float target, float maxDelta) {
    // Returns the target itself, so repeated steps land exactly and do not overshoot.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}
// Flooring makes negative input wrap upwards: Repeat(-30, 360) is 330. The clamp absorbs rounding
// at the ends.
inline float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
// Folds a double-length cycle: t = 4 with length 3 gives 3 - |4 - 3| = 2.
inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2);
    return length - std::fabs(t - length);
}
// Shortest difference between two angles in degrees.
inline float DeltaAngle(float current, float target) {
    // From 350 to 10 this is 20; from 10 to 350 it is 340, which the next line turns into -20.
    float d = Repeat(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}
// The result is not wrapped: halfway from 350 to 10 is 360.
inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
inline float MoveTowardsAngle(float current, float target, float maxDelta) {
    float d = DeltaAngle(current, target);
    if (-maxDelta < d && d < maxDelta) return target;
    // The target is restated as current + d to go the short way: 350 towards 10 by at most 5 gives
    // 355.
    return MoveTowards(current, current + d, maxDelta);
}
// a + (b - a)(3u² - 2u³), u = t clamped to [0, 1].
inline float SmoothStep(float a, float b, float t) {
    float u = Clamp01(t);
    return a + (b - a) * (3 * u * u - 2 * u * u * u);
}

// Critically damped spring towards a goal; velocity is kept by the caller between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                 float maxSpeed, float deltaTime);
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                        float deltaTime) {
    return SmoothDamp(current, target, velocity, smoothTime, Infinity, deltaTime);
}
Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                   float maxSpeed, float deltaTime);
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                   float maxSpeed, float deltaTime);

float PerlinNoise(float x, float y);

}  // namespace engine::mathf
