#pragma once
// What the audio system needs of an output: voices that play one clip each with loop, volume
// and pitch, and report their state and position. The OpenAL backend plays through a device;
// the silent backend only keeps time.
#include <memory>

#include "engine/audio/audio_clip.h"

namespace engine {

enum class VoiceState { Stopped, Playing, Paused };

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;

    virtual const char* name() const = 0;
    virtual bool silent() const = 0;

    virtual int CreateVoice() = 0;
    virtual void DestroyVoice(int voice) = 0;

    // Plays `clip` (not empty) from `offset` seconds with the voice's loop, volume and pitch.
    virtual void Start(int voice, std::shared_ptr<const AudioClip> clip, double offset) = 0;
    virtual void Pause(int voice) = 0;
    virtual void Resume(int voice) = 0;
    // Back to the start; the clip stays attached.
    virtual void Stop(int voice) = 0;

    virtual void SetLoop(int voice, bool loop) = 0;
    // 0..1 (the caller clamps).
    virtual void SetVolume(int voice, float volume) = 0;
    // >= 0 (the caller clamps); 0 holds the sound where it is while it still counts as playing.
    virtual void SetPitch(int voice, float pitch) = 0;

    virtual VoiceState State(int voice) const = 0;
    // Seconds into the clip; 0 when stopped.
    virtual double Offset(int voice) const = 0;
    virtual void Seek(int voice, double seconds) = 0;

    // Once per frame with the real frame time.
    virtual void Advance(double /*seconds*/) {}
};

}  // namespace engine
