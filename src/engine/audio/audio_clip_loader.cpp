/*
 * Turns a resource path into an opened AudioClip, and returns a placeholder rather than null when
 * that fails. The path is resolved, expanded into candidate files, and the first regular file
 * among them goes to AudioClip::Open. Each kind of failure logs the path as the caller gave it.
 */
#include "engine/audio/audio_clip_loader.h"

#include <array>
#include <cctype>
#include <filesystem>

#include "engine/platform/log.h"
#include "engine/resources/resources.h"

namespace engine {

namespace {
constexpr std::array<const char*, 3> kExtensions = {".wav", ".ogg", ".flac"};

bool HasKnownExtension(const std::filesystem::path& p) {
    std::string ext = p.extension().string();
    // Lower-casing makes "jump.WAV" match; std::tolower needs the unsigned char cast because
    // negative values are undefined for it.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* known : kExtensions)
        if (ext == known) return true;
    return false;
}

std::string StemOf(const std::string& path) {
    return std::filesystem::path(path).stem().string();
}
}  // namespace

std::shared_ptr<AudioClip> LoadAudioClipResource(const std::string& path) {
    std::filesystem::path base;
    std::string error;
    if (!Resources::Resolve(path, base, error)) {
        Log::Error("Audio clip \"" + path + "\": " + error);
        return AudioClip::Placeholder(StemOf(path));
    }
    std::vector<std::filesystem::path> candidates;
    if (HasKnownExtension(base)) candidates.push_back(base);
    // Appends instead of replacing, so "step.1" is tried as "step.1.wav". "jump.wav" is tried as
    // it is, then as "jump.wav.wav".
    for (const char* ext : kExtensions) candidates.push_back(base.string() + ext);

    std::error_code ec;
    for (const auto& file : candidates) {
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        auto clip = AudioClip::Open(file.string(), error);
        // The first file that exists decides: if it won't open, the remaining candidates aren't
        // tried.
        if (!clip) {
            Log::Error("Audio clip \"" + path + "\": " + error);
            return AudioClip::Placeholder(StemOf(path));
        }
        return clip;
    }
    Log::Error("Audio clip \"" + path + "\" not found (no .wav, .ogg or .flac under " +
               Resources::Root().string() + ")");
    return AudioClip::Placeholder(StemOf(path));
}

}  // namespace engine
