#pragma once
// The legal ranges of a source's volume and pitch. Anything outside (NaN included) is brought
// inside before it reaches a backend.
namespace engine {

inline constexpr float kMaxPitch = 8.0f;

// 0..1.
float ClampVolume(float volume);
// 0..kMaxPitch; 0 holds the sound.
float ClampPitch(float pitch);

}  // namespace engine
