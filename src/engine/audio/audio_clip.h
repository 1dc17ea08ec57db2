#pragma once
// Decoded sound data: 16-bit interleaved PCM with its name, channel count and sample rate.
// Clips are shared (resources cache them); backends turn them into device buffers on first play.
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

    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    int64_t frames() const {
        return channels_ > 0 ? static_cast<int64_t>(samples_.size()) / channels_ : 0;
    }
    // Seconds.
    float length() const;
    double lengthD() const;
    const std::vector<int16_t>& samples() const { return samples_; }
    bool empty() const { return frames() == 0; }

    // Stands in for a clip that could not be loaded: silent, length 0.
    bool isPlaceholder() const { return placeholder_; }
    static std::shared_ptr<AudioClip> Placeholder(std::string clipName);

    // Unique for the run, so backends can key their buffers without trusting reused addresses.
    uint64_t id() const { return id_; }

    // Decodes a WAV, OGG or FLAC file (anything libsndfile reads; mono or stereo).
    // Null with `error` naming the file and the fault.
    static std::shared_ptr<AudioClip> Decode(const std::string& file, std::string& error);

    // A local file for development tools (a plain path or a "file://" address); not cached.
    static std::shared_ptr<AudioClip> LoadFile(std::string_view pathOrFileUrl, std::string& error);

  private:
    int channels_;
    int frequency_;
    std::vector<int16_t> samples_;
    bool placeholder_ = false;
    uint64_t id_;
};

}  // namespace engine
