#include "engine/audio/audio_clip.h"

#include <sndfile.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>

namespace engine {

namespace {
std::atomic<uint64_t> gNextClipId{1};

// Reads in blocks so a damaged header that claims a huge length can't force a huge allocation.
constexpr sf_count_t kBlockFrames = 4096;

int16_t ToPcm16(float v) {
    if (!(v == v)) return 0;  // NaN
    v = std::clamp(v, -1.0f, 1.0f);
    return static_cast<int16_t>(std::lrint(v * 32767.0f));
}
}  // namespace

AudioClip::AudioClip(std::string clipName, int channels, int frequency,
                     std::vector<int16_t> samples)
    : name(std::move(clipName)),
      channels_(channels),
      frequency_(frequency),
      samples_(std::move(samples)),
      id_(gNextClipId.fetch_add(1)) {}

double AudioClip::lengthD() const {
    return frequency_ > 0 ? static_cast<double>(frames()) / frequency_ : 0.0;
}

float AudioClip::length() const {
    return static_cast<float>(lengthD());
}

std::shared_ptr<AudioClip> AudioClip::Placeholder(std::string clipName) {
    auto clip = std::make_shared<AudioClip>(std::move(clipName), 1, 44100, std::vector<int16_t>{});
    clip->placeholder_ = true;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Decode(const std::string& file, std::string& error) {
    SF_INFO info{};
    SNDFILE* sf = sf_open(file.c_str(), SFM_READ, &info);
    if (!sf) {
        error = file + ": cannot read audio: " + sf_strerror(nullptr);
        return nullptr;
    }
    struct Closer {
        SNDFILE* f;
        ~Closer() { sf_close(f); }
    } closer{sf};
    if (info.channels < 1 || info.channels > 2) {
        error = file + ": " + std::to_string(info.channels) +
                " channels; only mono and stereo sounds are supported";
        return nullptr;
    }
    if (info.samplerate <= 0) {
        error = file + ": bad sample rate " + std::to_string(info.samplerate);
        return nullptr;
    }
    std::vector<int16_t> samples;
    std::vector<float> block(static_cast<size_t>(kBlockFrames * info.channels));
    for (;;) {
        sf_count_t got = sf_readf_float(sf, block.data(), kBlockFrames);
        if (got <= 0) break;
        for (sf_count_t i = 0; i < got * info.channels; ++i) samples.push_back(ToPcm16(block[i]));
    }
    if (sf_error(sf) != SF_ERR_NO_ERROR) {
        error = file + ": damaged audio data: " + sf_strerror(sf);
        return nullptr;
    }
    std::string stem = std::filesystem::path(file).stem().string();
    return std::make_shared<AudioClip>(std::move(stem), info.channels, info.samplerate,
                                       std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(std::string_view pathOrFileUrl, std::string& error) {
    constexpr std::string_view kScheme = "file://";
    std::string_view path = pathOrFileUrl;
    if (path.substr(0, kScheme.size()) == kScheme) path.remove_prefix(kScheme.size());
    if (path.empty()) {
        error = "empty audio file path";
        return nullptr;
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(std::filesystem::path(std::string(path)), ec)) {
        error = std::string(path) + ": no such audio file";
        return nullptr;
    }
    return Decode(std::string(path), error);
}

}  // namespace engine
