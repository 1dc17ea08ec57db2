#pragma once
// No output: voices advance by frame time x pitch, so a clip that doesn't loop ends on time.
// Used headless, in tests and when no audio device opens.
#include <unordered_map>

#include "engine/audio/audio_backend.h"

namespace engine {

class SilentAudioBackend final : public AudioBackend {
  public:
    const char* name() const override { return "silent"; }
    bool silent() const override { return true; }

    int CreateVoice() override;
    void DestroyVoice(int voice) override;
    void Start(int voice, std::shared_ptr<const AudioClip> clip, double offset) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void Stop(int voice) override;
    void SetLoop(int voice, bool loop) override;
    void SetVolume(int voice, float volume) override;
    void SetPitch(int voice, float pitch) override;
    VoiceState State(int voice) const override;
    double Offset(int voice) const override;
    void Seek(int voice, double seconds) override;
    void Advance(double seconds) override;

  private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        VoiceState state = VoiceState::Stopped;
        bool loop = false;
        float pitch = 1;
        double offset = 0;
    };
    Voice* Find(int voice);
    const Voice* Find(int voice) const;

    std::unordered_map<int, Voice> voices_;
    int nextVoice_ = 1;
};

}  // namespace engine
