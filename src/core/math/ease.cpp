/*
 * Each curve is a closed formula of t alone; all but SinEase go from 0 at t = 0 to 1 at t = 1.
 */
#include "core/math/ease.h"

#include <cmath>

float Ease::SinEase(float t) {
    return 0.5f * std::sin((t - 1.5f) / 0.31830987f) + 0.5f;
}

float Ease::EaseInOutQuintic(float t) {
    float t3 = t * t * t;
    return 6 * t3 * t * t - 15 * t3 * t + 10 * t3;
}

// The coefficients must sum to 1 to land on the target: 96 - 295 + 330 - 160 + 30 = 1.
float Ease::EaseElasticBig(float t) {
    float t2 = t * t, t3 = t2 * t, t4 = t3 * t, t5 = t4 * t;
    return 96 * t5 - 295 * t4 + 330 * t3 - 160 * t2 + 30 * t;
}

float Ease::EaseElasticSmall(float t) {
    float t2 = t * t, t3 = t2 * t, t4 = t3 * t, t5 = t4 * t;
    return 56 * t5 - 175 * t4 + 200 * t3 - 100 * t2 + 20 * t;
}

float Ease::EaseOutElastic(float t) {
    if (t == 0) return 0;
    // The formula alone would end near 1.0005, so the end is returned exactly.
    if (t == 1) return 1;
    return std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * 2.0943952f) + 1;
}

float Ease::OutCubic(float t) {
    return t * t * t - 3 * t * t + 3 * t;
}

float Ease::InCubic(float t) {
    return t * t * t;
}

float Ease::InQuartic(float t) {
    return t * t * t * t * t;
}

// Four parabolas that meet at height 1; their low points rise from 0 through 0.75 and 0.9375 to
// 0.984375.
float Ease::OutBounce(float t) {
    constexpr float n = 7.5625f;
    if (t < 0.36363637f) return n * t * t;
    if (t < 0.72727275f) {
        t -= 0.54545456f;
        return n * t * t + 0.75f;
    }
    if (t < 0.90909094f) {
        t -= 0.8181818f;
        return n * t * t + 0.9375f;
    }
    t -= 0.95454544f;
    return n * t * t + 0.984375f;
}

float Ease::InOutCubic(float t) {
    return 3 * t * t - 2 * t * t * t;
}
