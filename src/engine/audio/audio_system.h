#pragma once
// Owns the audio output and advances it once per frame (end of frame, real time).
//
// Made on first use (Runtime::Current().GetSystem<AudioSystem>()): headless runtimes get the
// silent backend, windowed ones the default device, falling back to silent with one log line when
// no device opens. The app may also choose explicitly with UseSilentBackend / UseDeviceBackend.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/object/object.h"
#include "engine/scene/runtime.h"

namespace engine {

class AudioSource;

// One started play, as tests see it.
struct AudioPlay {
    std::shared_ptr<const AudioClip> clip;
    std::string clipName;
    float volume = 1;  // clamped, as played
    float pitch = 1;   // clamped, as played
    bool loop = false;
    Ref<AudioSource> source;
};

class AudioSystem : public System {
  public:
    AudioSystem();
    ~AudioSystem() override;

    int order() const override { return static_cast<int>(SystemOrder::Audio); }
    void EndFrame() override;

    void UseSilentBackend();
    // Opens the named device (the default when empty); on failure logs one line, goes silent and
    // returns false.
    bool UseDeviceBackend(const std::string& device = "");
    // Any backend (tests). Sources playing on the old one are stopped.
    void UseBackend(std::unique_ptr<AudioBackend> backend);

    AudioBackend& backend() { return *backend_; }
    const AudioBackend& backend() const { return *backend_; }
    bool silent() const { return backend_->silent(); }

    // Called for every play started from the beginning (not for resumes).
    using PlayRecorder = std::function<void(const AudioPlay&)>;
    void SetPlayRecorder(PlayRecorder recorder) { recorder_ = std::move(recorder); }

  private:
    friend class AudioSource;
    int Register(AudioSource& source);
    void Unregister(AudioSource& source);
    void NotePlay(AudioSource& source);

    std::unique_ptr<AudioBackend> backend_;
    std::vector<AudioSource*> sources_;  // enabled sources; each removes itself in OnDisable
    PlayRecorder recorder_;
};

}  // namespace engine
