#pragma once
// The frame clock. The runtime writes these once per frame; game code reads them and sets
// timeScale (0 pauses, below 1 slows, above 1 speeds up).
#include <cstdint>

namespace engine {

struct Time {
    static inline float deltaTime = 0;          // unscaledDeltaTime x timeScale
    static inline float unscaledDeltaTime = 0;  // real frame time, clamped to maximumDeltaTime
    static inline float timeScale = 1;
    static inline float time = 0;               // scaled seconds since start
    static inline float unscaledTime = 0;       // real seconds since start
    static inline float fixedDeltaTime = 0.02f;
    static inline float maximumDeltaTime = 0.1f;
    static inline int frameCount = 0;

    // Precise accumulators behind time/unscaledTime, so long runs don't drift.
    static inline double timeD = 0;
    static inline double unscaledTimeD = 0;

    static void Reset();
    // Advances the clock by one frame of real time.
    static void Advance(float realDelta);
};

}  // namespace engine
