#pragma once
// Stateless vector and easing helpers shared by the whole game. Single-precision throughout;
// angles in degrees unless the name says radians. None of the curves clamps its t.
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/math/random.h"
#include "engine/math/vector.h"

class Math {
  public:
    static constexpr float kDegToRad = 0.017453292f;
    static constexpr float kRadToDeg = 57.29578f;

    // +1 or -1 at random: 1 - 2 x round(r), halves to even, so r = 0.5 gives +1.
    static float PlusOrMinus();
    // The same rule for a given random value r in [0, 1].
    static float PlusOrMinusFor(float r);

    // amplitude x sin(t x frequency); t is `time`, or the game clock when `time` is -1.
    static float SinWave(float amplitude, float frequency, float time = -1);

    // Launch velocity that rises maxHeight above the start and lands on the end point
    // (gravity negative).
    static engine::Vector2 CalculateJumpVelocity(engine::Vector2 startingPos,
                                                 engine::Vector2 endingPos, float maxHeight,
                                                 float gravity);

    // (val - lowEnd) / (highEnd - lowEnd), not clamped.
    static float PercentBetween(float lowEnd, float highEnd, float val);

    static engine::Vector2 DegreeToVector2(float degree);
    static engine::Vector2 RadianToVector2(float radian);
    // Angle 0 is straight up from the centre; angles grow clockwise.
    static engine::Vector2 PointOnCircle(engine::Vector2 center, float angle, float radius);
    static engine::Vector2 PointOnCircle(float center_x, float center_y, float angle, float radius);
    // Counter-clockwise.
    static engine::Vector2 RotateVector2(engine::Vector2 v, float degrees);
    // Direction of vec2 - vec1 from the x axis in degrees, -180 to 180 (negative below vec1).
    static float AngleBetweenVector2(engine::Vector2 vec1, engine::Vector2 vec2);

    // In place: for i from 0 to n - 2, swap i with a uniform pick from i to n - 1.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        const int n = static_cast<int>(list.size());
        for (int i = 0; i + 1 < n; ++i) {
            int j = engine::Random::Range(i, n);
            std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
        }
    }

    static float EaseElasticBig(float t);
    static float SlowerElastic(float t);
    static float Elastic2(float t);
    static float OutCubic(float t);
    static float InCubic(float t);
    static float InQuartic(float t);
    static float InQuintic(float t);
    static float EaseInOutCubic(float t);
    static float EaseOutBack(float t);
};
