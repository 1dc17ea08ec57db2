/*
 * Turns one real frame time into the scaled and unscaled clocks, summing in double and publishing
 * float copies.
 */
#include "engine/time/time.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Time::Reset() {
    deltaTime = unscaledDeltaTime = 0;
    timeScale = 1;
    time = unscaledTime = 0;
    timeD = unscaledTimeD = 0;
    fixedDeltaTime = 0.02f;
    maximumDeltaTime = 0.1f;
    frameCount = 0;
}

void Time::Advance(float realDelta) {
    if (!std::isfinite(realDelta) || realDelta < 0) realDelta = 0;
    // With the default limit, a 0.5 s hitch at timeScale 2 gives 0.1 unscaled and 0.2 scaled
    // seconds.
    unscaledDeltaTime = std::min(realDelta, maximumDeltaTime);
    float scale = std::isfinite(timeScale) ? std::max(0.0f, timeScale) : 1.0f;
    deltaTime = unscaledDeltaTime * scale;
    timeD += deltaTime;
    unscaledTimeD += unscaledDeltaTime;
    time = static_cast<float>(timeD);
    unscaledTime = static_cast<float>(unscaledTimeD);
    ++frameCount;
}

}  // namespace engine
