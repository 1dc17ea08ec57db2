#pragma once

namespace engine {

// Registers AudioSource and the audio clip loader. Safe to call again.
void RegisterAudioTypes();

}  // namespace engine
