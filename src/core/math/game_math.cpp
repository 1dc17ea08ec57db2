/*
 * Plain formulas on their arguments, with two outside inputs: the random source behind PlusOrMinus
 * and the game clock that SinWave can read. The degree versions convert and then share the radian
 * arithmetic. The easing curves all give 0 at t = 0 and 1 at t = 1, though some pass 1 on the way.
 */
#include "core/math/game_math.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/time/time.h"

using engine::Vector2;

float Math::PlusOrMinus() {
    return PlusOrMinusFor(engine::Random::value());
}

float Math::PlusOrMinusFor(float r) {
    return 1.0f - 2.0f * engine::mathf::Round(r);
}

float Math::SinWave(float amplitude, float frequency, float time) {
    float t = time == -1.0f ? engine::Time::time : time;
    return amplitude * std::sin(t * frequency);
}

// The flight is split at its peak: rise and fall times are found separately, and x is the distance
// over their sum. From (0, 0) to (6, 0) with height 5 and gravity -10, y is 10, rise and fall are
// 1 each, and x is 3. maxHeight must not be negative or below the end point's height over the
// start, or a square root turns NaN.
Vector2 Math::CalculateJumpVelocity(Vector2 startingPos, Vector2 endingPos, float maxHeight,
                                    float gravity) {
    float y = std::sqrt(-2.0f * gravity * maxHeight);
    float rise = std::sqrt(-2.0f * maxHeight / gravity);
    float fall = std::sqrt(2.0f * (endingPos.y - startingPos.y - maxHeight) / gravity);
    float x = (endingPos.x - startingPos.x) / (rise + fall);
    return {x, y};
}

// The ends must differ. Ends 10 and 20 with 25 give 1.5; a reversed range works too, as 10 and 0
// with 2.5 give 0.75.
float Math::PercentBetween(float lowEnd, float highEnd, float val) {
    return (val - lowEnd) / (highEnd - lowEnd);
}

Vector2 Math::DegreeToVector2(float degree) {
    return RadianToVector2(degree * kDegToRad);
}

Vector2 Math::RadianToVector2(float radian) {
    return {std::cos(radian), std::sin(radian)};
}

Vector2 Math::PointOnCircle(Vector2 center, float angle, float radius) {
    float a = angle * kDegToRad;
    return center + Vector2{std::sin(a), std::cos(a)} * radius;
}

Vector2 Math::PointOnCircle(float center_x, float center_y, float angle, float radius) {
    return PointOnCircle(Vector2{center_x, center_y}, angle, radius);
}

Vector2 Math::RotateVector2(Vector2 v, float degrees) {
    float a = degrees * kDegToRad;
    float c = std::cos(a);
    float s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float Math::AngleBetweenVector2(Vector2 vec1, Vector2 vec2) {
    Vector2 diff = vec2 - vec1;
    const Vector2 axis{1, 0};
    float denominator = std::sqrt(diff.sqrMagnitude() * axis.sqrMagnitude());
    float angle = 0;
    // Points that coincide have no direction and keep angle 0 instead of dividing by zero.
    if (denominator >= 1e-15f) {
        // Rounding can push the cosine just past 1, where acos would return NaN.
        float cosine = engine::mathf::Clamp(Vector2::Dot(diff, axis) / denominator, -1.0f, 1.0f);
        angle = std::acos(cosine) * kRadToDeg;
    }
    // acos only covers 0 to 180, so the sign comes from the heights: straight down gives 90, then
    // -90.
    return vec2.y < vec1.y ? -angle : angle;
}

float Math::EaseElasticBig(float t) {
    float t2 = t * t, t3 = t2 * t, t4 = t3 * t, t5 = t4 * t;
    return 96 * t5 - 295 * t4 + 330 * t3 - 160 * t2 + 30 * t;
}

float Math::SlowerElastic(float t) {
    float t2 = t * t, t3 = t2 * t, t4 = t3 * t, t5 = t4 * t;
    return -36 * t5 + 89 * t4 - 67 * t3 + 10 * t2 + 5 * t;
}

float Math::Elastic2(float t) {
    float t2 = t * t, t3 = t2 * t, t4 = t3 * t, t5 = t4 * t;
    return -38.4475f * t5 + 91.4475f * t4 - 67 * t3 + 10 * t2 + 5 * t;
}

float Math::OutCubic(float t) {
    return t * t * t - 3 * t * t + 3 * t;
}

float Math::InCubic(float t) {
    return t * t * t;
}

float Math::InQuartic(float t) {
    return t * t * t * t;
}

float Math::InQuintic(float t) {
    return t * t * t * t * t;
}

// Both halves give 0.5 at t = 0.5, so the curve has no jump there.
float Math::EaseInOutCubic(float t) {
    if (t < 0.5f) return 4 * t * t * t;
    float u = 2 - 2 * t;
    return 1 - u * u * u / 2;
}

// Overshoots and comes back: t = 0.5 already gives about 1.09.
float Math::EaseOutBack(float t) {
    float u = t - 1;
    return 1 + 2.70158f * u * u * u + 1.70158f * u * u;
}
