/*
 * Makes AudioSource available to the type registry by name and gives Resources its loader for
 * AudioClip.
 */
#include "engine/audio/register_audio_types.h"

#include "engine/audio/audio_clip_loader.h"
#include "engine/audio/audio_source.h"
#include "engine/object/type_registry.h"
#include "engine/resources/resources.h"

namespace engine {

// The fields refer directly to private members, which is why AudioSource declares this function a
// friend. They bypass the setters, so volume() and pitch() clamp on read.
void RegisterAudioTypes() {
    TypeRegistry::Get()
        .Register<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip_)
        .Field("loop", &AudioSource::loop_)
        .Field("volume", &AudioSource::volume_)
        .Field("pitch", &AudioSource::pitch_)
        .Field("playOnAwake", &AudioSource::playOnAwake_)
        .Op("Play", &AudioSource::Play)
        .Op("Pause", &AudioSource::Pause)
        .Op("UnPause", &AudioSource::UnPause)
        .Op("Stop", &AudioSource::Stop);
    Resources::RegisterLoader<AudioClip>(&LoadAudioClipResource);
}

}  // namespace engine
