/*
 * Gives tests a scratch folder that goes away with its owner, writers for sound and text files,
 * and a predictable sample pattern. A test builds paths under TempDir::path() and passes them to
 * WriteSound or WriteText, which create the parent folders themselves. The TempDir has to outlive
 * every use of those files.
 */
#pragma once
// Test helpers: a temporary folder, and sound files written with libsndfile.
#include <sndfile.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace audio_test {

class TempDir {
  public:
    TempDir() {
        std::random_device rd;
        // Random numbers in the name keep test processes that run side by side out of each other's
        // folders.
        path_ = std::filesystem::temp_directory_path() /
                ("fz_audio_" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code form reports failure without throwing a filesystem error, which would end
        // the process if it left a destructor.
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would remove the same folder a second time, possibly while the other object still
    // uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Writes `samples` (interleaved) in the given libsndfile format; returns false on failure.
inline bool WriteSound(const std::filesystem::path& file, int format, int channels, int rate,
                       const std::vector<int16_t>& samples) {
    std::filesystem::create_directories(file.parent_path());
    SF_INFO info{};
    info.channels = channels;
    info.samplerate = rate;
    info.format = format;
    SNDFILE* sf = sf_open(file.string().c_str(), SFM_WRITE, &info);
    if (!sf) return false;
    // A frame is one sample per channel: 6 stereo samples are 3 frames. `channels` must not be
    // zero.
    sf_count_t frames = static_cast<sf_count_t>(samples.size()) / channels;
    bool ok = sf_writef_short(sf, samples.data(), frames) == frames;
    // The close comes first in the expression so that the handle is released even after a short
    // write.
    return sf_close(sf) == 0 && ok;
}

// Climbs by 97 from -10000 and wraps below 10000: index 206 gives 9982, index 207 gives -9921.
inline std::vector<int16_t> Ramp(int count) {
    std::vector<int16_t> s(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        s[static_cast<size_t>(i)] = static_cast<int16_t>((i * 97) % 20000 - 10000);
    return s;
}

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

}  // namespace audio_test
