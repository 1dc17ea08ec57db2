#pragma once
// Plays through an OpenAL device. Sources are not positional (the game is 2D); each clip is
// uploaded to one buffer on first play and the buffer is freed once no one holds the clip.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/audio_backend.h"

namespace engine {

class OpenAlAudioBackend final : public AudioBackend {
  public:
    // Null with `error` set when the device (default one when empty) or a context can't be made.
    static std::unique_ptr<OpenAlAudioBackend> Open(const std::string& device, std::string& error);
    ~OpenAlAudioBackend() override;

    const char* name() const override { return "OpenAL"; }
    bool silent() const override { return false; }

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

  private:
    struct Device;
    struct Voice {
        unsigned source = 0;
        std::shared_ptr<const AudioClip> clip;
        bool paused = false;  // paused by the caller
        bool held = false;    // pitch 0: paused on the device, playing for the caller
    };
    struct Buffer {
        std::weak_ptr<const AudioClip> clip;
        unsigned buffer = 0;
    };

    explicit OpenAlAudioBackend(std::unique_ptr<Device> device);
    Voice* Find(int voice);
    const Voice* Find(int voice) const;
    unsigned BufferFor(const std::shared_ptr<const AudioClip>& clip);
    void FreeUnusedBuffers();
    int SourceState(const Voice& v) const;

    std::unique_ptr<Device> device_;
    std::unordered_map<int, Voice> voices_;
    std::unordered_map<uint64_t, Buffer> buffers_;
    int nextVoice_ = 1;
};

}  // namespace engine
