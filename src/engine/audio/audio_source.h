#pragma once
// Plays one clip at a time with loop, volume and pitch. Not positional.
//
//   source->SetClip(clip); source->SetPitch(Time::timeScale); source->Play();
//
// Play starts from the beginning, or resumes when paused. isPlaying is false while paused and
// once a clip that doesn't loop has ended. A source plays only while enabled on an active object;
// disabling it stops it.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/object/component.h"
#include "engine/object/scratch.h"

namespace engine {

class AudioSystem;

class AudioSource : public Component {
  public:
    AudioSource() = default;
    // A copy (Instantiate) has the same settings and starts stopped.
    AudioSource(const AudioSource& other) = default;
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A different clip stops the one playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    float volume() const;
    void SetVolume(float volume);
    float pitch() const;
    void SetPitch(float pitch);
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    void Play();
    void Pause();
    void UnPause();
    void Stop();
    bool isPlaying() const;
    bool isPaused() const;
    // Seconds into the clip (0 when stopped).
    float time() const;
    void SetTime(float seconds);

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend void RegisterAudioTypes();
    friend class AudioSystem;

    // Called by the system when the voice is (re)made: pushes the settings to it.
    void AttachVoice(AudioSystem& system, int voice);
    void DetachVoice();
    AudioSystem* system() const { return *system_; }

    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1;
    float pitch_ = 1;
    bool playOnAwake_ = true;
    // Set while enabled; the system clears it if it goes first.
    Scratch<AudioSystem*> system_;
    Scratch<int> voice_;
};

}  // namespace engine
