/*
 * Clamps volume and pitch, testing NaN separately because it would fail both range comparisons and
 * pass through.
 */
#include "engine/audio/audio_levels.h"

#include <cmath>

namespace engine {

float ClampVolume(float volume) {
    if (std::isnan(volume) || volume <= 0) return 0;
    return volume >= 1 ? 1 : volume;
}

float ClampPitch(float pitch) {
    if (std::isnan(pitch) || pitch <= 0) return 0;
    return pitch >= kMaxPitch ? kMaxPitch : pitch;
}

}  // namespace engine
