#pragma once
// The one seeded random facade of the game (xorshift128, reproducible for a given seed).
#include <cstdint>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

class RandomGenerator {
public:
    explicit RandomGenerator(uint32_t seed = 0) { Seed(seed); }
    void Seed(uint32_t seed);
    uint32_t NextU32();
    float value();                       // [0, 1], both ends included
    float Range(float min, float max);   // [min, max]
    int Range(int min, int max);         // [min, max): the top is excluded
    Vector2 insideUnitCircle();
    Vector2 onUnitCircle();

private:
    uint32_t s_[4] = {};
};

class Random {
public:
    static void InitState(int seed) { gen().Seed(static_cast<uint32_t>(seed)); }
    static float value() { return gen().value(); }
    static float Range(float min, float max) { return gen().Range(min, max); }
    static int Range(int min, int max) { return gen().Range(min, max); }
    static Vector2 insideUnitCircle() { return gen().insideUnitCircle(); }
    static Vector2 onUnitCircle() { return gen().onUnitCircle(); }
    static RandomGenerator& gen();
};

}  // namespace engine
