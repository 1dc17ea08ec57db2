#pragma once
// Sound data: 16-bit interleaved PCM with its name, channel count and sample rate.
// Clips are shared (resources cache them); backends turn them into device buffers on first play.
//
// A clip opened from a file knows its format and length from the file's header alone; its
// samples are decoded on first use, or ahead of it on a background thread when something can
// play them (SetDecodeAhead). So a run without sound never decodes a sound, and a scene that
// names a long clip loads without waiting for it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip {
  public:
    // The file name without folder or extension ("sounds/jump.wav" -> "jump"); game code may
    // rename.
    std::string name;

    AudioClip(std::string clipName, int channels, int frequency, std::vector<int16_t> samples);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    int64_t frames() const { return frames_; }
    // Seconds.
    float length() const;
    double lengthD() const;
    // Decodes a file's samples now if nothing has yet (waiting for a decode already under way).
    // Data that turns out damaged logs one error and leaves no samples.
    const std::vector<int16_t>& samples() const;
    // Whether samples() would return at once.
    bool decoded() const;
    bool empty() const { return frames() == 0; }

    // Stands in for a clip that could not be loaded: silent, length 0.
    bool isPlaceholder() const { return placeholder_; }
    static std::shared_ptr<AudioClip> Placeholder(std::string clipName);

    // Unique for the run, so backends can key their buffers without trusting reused addresses.
    uint64_t id() const { return id_; }

    // Decodes a WAV, OGG or FLAC file (anything libsndfile reads; mono or stereo).
    // Null with `error` naming the file and the fault.
    static std::shared_ptr<AudioClip> Decode(const std::string& file, std::string& error);
    // Reads only the header now (so a file that is no sound, or has more than two channels, is
    // refused here); the samples follow on first use, or in the background with decode-ahead.
    static std::shared_ptr<AudioClip> Open(const std::string& file, std::string& error);

    // On while a backend that plays sound is in use: clips opened from now on start decoding on
    // a background thread at once.
    static void SetDecodeAhead(bool on);
    static bool decodeAhead();

    // A local file for development tools (a plain path or a "file://" address); not cached.
    static std::shared_ptr<AudioClip> LoadFile(std::string_view pathOrFileUrl, std::string& error);

    struct Pcm;  // the samples of a file, filled once by whichever thread decodes first

  private:
    int channels_;
    int frequency_;
    int64_t frames_;
    std::shared_ptr<Pcm> pcm_;
    bool placeholder_ = false;
    uint64_t id_;
};

}  // namespace engine
