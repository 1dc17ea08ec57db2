#pragma once
// Audio clips by resource path: "sounds/jump" is assets/sounds/jump.wav, .ogg or .flac (the first
// that exists); a path that already ends in one of these extensions is taken as it is.
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"

namespace engine {

// The loader registered with Resources. A clip that is missing or can't be decoded logs one error
// (Resources caches the result, so once per path) and comes back as a silent placeholder, so a
// scene that names it still loads and plays.
std::shared_ptr<AudioClip> LoadAudioClipResource(const std::string& path);

}  // namespace engine
