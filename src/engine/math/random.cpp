/*
 * Produces repeatable random numbers: Seed fills four words of state, NextU32 advances them, and
 * the other draws map its output to floats, integers or points. They all consume one stream, so
 * adding, removing or reordering a draw changes the results that follow it.
 */
#include "engine/math/random.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace engine {

void RandomGenerator::Seed(uint32_t seed) {
    // Spread the seed over the four words the way a linear congruential warm-up does.
    s_[0] = seed;
    s_[1] = s_[0] * 1812433253u + 1;
    s_[2] = s_[1] * 1812433253u + 1;
    s_[3] = s_[2] * 1812433253u + 1;
}

// An all-zero state would yield zeros forever; Seed avoids it, since even seed 0 makes the second
// word 1.
uint32_t RandomGenerator::NextU32() {
    uint32_t t = s_[0] ^ (s_[0] << 11);
    s_[0] = s_[1];
    s_[1] = s_[2];
    s_[2] = s_[3];
    s_[3] = s_[3] ^ (s_[3] >> 19) ^ t ^ (t >> 8);
    return s_[3];
}

float RandomGenerator::value() {
    // 23 bits over [0, 2^23 - 1] divided by 2^23 - 1, so 0 and 1 are both reachable.
    return static_cast<float>(NextU32() & 0x7FFFFFu) / 8388607.0f;
}

float RandomGenerator::Range(float min, float max) { return min + (max - min) * value(); }

int RandomGenerator::Range(int min, int max) {
    // An empty or reversed range returns min without consuming a draw.
    if (max <= min) return min;
    // Subtracting in 64 bits keeps a span wider than INT_MAX from overflowing.
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(NextU32() % span));
}

Vector2 RandomGenerator::insideUnitCircle() {
    float angle = value() * 2 * mathf::PI;
    // The square root spreads points evenly by area: a draw of 0.25 gives radius 0.5, which
    // encloses a quarter of the disc.
    float r = std::sqrt(value());
    return {std::cos(angle) * r, std::sin(angle) * r};
}

Vector2 RandomGenerator::onUnitCircle() {
    float angle = value() * 2 * mathf::PI;
    return {std::cos(angle), std::sin(angle)};
}

RandomGenerator& Random::gen() {
    static RandomGenerator g(static_cast<uint32_t>(0x5EED));
    return g;
}

}  // namespace engine
