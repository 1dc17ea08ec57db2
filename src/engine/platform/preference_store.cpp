/*
 * Keeps the game's settings in memory as typed values and stores them in a text file. The
 * constructor loads the file; getters fall back to the caller's default when a key is missing or
 * has an unsuitable type. Setters and deletions change only the map and mark it dirty, and nothing
 * reaches the disk until Save is called. A file that cannot be parsed or holds no settings is
 * moved aside if possible, and the store starts empty.
 */
#include "engine/platform/preference_store.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/math/mathf.h"
#include "engine/platform/atomic_file_writer.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/log_value.h"

namespace engine {

namespace {
std::string FloatText(float value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// The first of "<file>.damaged", "<file>.damaged.1", ... that is free: an earlier damaged copy
// may be what someone needs to recover settings from.
std::filesystem::path FreeDamagedName(const std::filesystem::path& file) {
    std::string base = file.string() + ".damaged";
    std::filesystem::path candidate = base;
    std::error_code ec;
    for (int n = 1; std::filesystem::exists(candidate, ec) || ec; ++n)
        candidate = base + "." + std::to_string(n);
    return candidate;
}
}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) {
    Load();
}

void PreferenceStore::Load() {
    values_.clear();
    dirty_ = false;
    damaged_ = false;
    AtomicFileWriter::RemoveStaleTemps(file_);
    std::error_code ec;
    // A missing file is the normal first start: no warning, and damaged_ stays false.
    if (!std::filesystem::exists(file_, ec)) return;
    damaged_ = true;  // until it has been read

    std::string error;
    std::optional<std::string> text = Files::Read(file_, &error, kMaxFileBytes);
    if (!text) {
        // A device or a pipe stays where it is; an oversized file is damaged like any other.
        if (!std::filesystem::is_regular_file(file_, ec) ||
            std::filesystem::file_size(file_, ec) <= kMaxFileBytes || ec) {
            Log::Warning("Preferences not read, using defaults: " + error);
            return;
        }
    } else if (ParsePreferences(*text, values_, &error)) {
        // The game always stores some keys, so a file without any was cut short or wiped.
        if (!values_.empty()) {
            damaged_ = false;
            DropNonFinite();
            return;
        }
        error = text->empty() ? "empty file" : "holds no settings";
    }

    std::filesystem::path aside = FreeDamagedName(file_);
    std::filesystem::rename(file_, aside, ec);
    std::string where =
        ec ? "could not move it aside: " + ec.message() : "moved to " + aside.string();
    Log::Warning("Preferences file " + file_.string() + " is damaged (" + error + "); " + where +
                 "; using defaults");
}

// The parser accepts "inf" and "nan" as floats, so they are filtered here. Dropping one marks the
// store dirty, and the next Save writes the file without it.
void PreferenceStore::DropNonFinite() {
    for (auto it = values_.begin(); it != values_.end();) {
        const float* f = std::get_if<float>(&it->second);
        if (f && !std::isfinite(*f)) {
            Log::Warning("Preferences: \"" + LogValue(it->first) + "\" = " + FloatText(*f) +
                         " is not a number; using its default");
            it = values_.erase(it);
            dirty_ = true;
        } else {
            ++it;
        }
    }
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    // The upper bound is excluded because 2147483647 has no exact float: the largest one below
    // 2^31 is 2147483520, which passes, while 2147483648 gives the default.
    if (auto* f = std::get_if<float>(&it->second)) {
        // Beyond ±2^31 (or NaN) the conversion would be undefined.
        if (std::isfinite(*f) && *f >= -2147483648.0f && *f < 2147483648.0f)
            return mathf::RoundToInt(*f);
    }
    return defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    // Large ints lose precision here: 16777217 becomes 16777216.
    if (auto* i = std::get_if<int>(&it->second)) return static_cast<float>(*i);
    return defaultValue;
}

// Numbers are not turned into text; a key that holds one gives the default.
std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    if (it != values_.end())
        if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return std::string(defaultValue);
}

// Storing an equal value leaves dirty_ alone, which spares Save a write. The comparison includes
// the type, so a float 1 over an int 1 counts as a change.
void PreferenceStore::Set(std::string_view key, PreferenceValue value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
        dirty_ = true;
    } else if (it->second != value) {
        it->second = std::move(value);
        dirty_ = true;
    }
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}
void PreferenceStore::SetFloat(std::string_view key, float value) {
    // The file must never hold a value that would not read back as a setting.
    if (!std::isfinite(value)) {
        Log::Warning("Preferences: \"" + LogValue(key) + "\" = " + FloatText(value) +
                     " is not a number; not stored");
        return;
    }
    Set(key, value);
}

float PreferenceStore::GetFloatIn(std::string_view key, float defaultValue, float min,
                                  float max) const {
    const float value = GetFloat(key, defaultValue);
    // A NaN fails both comparisons and so gets the default as well. The stored value is not
    // corrected: with a range of 0 to 1, a stored 1.5 stays in the map and is reported at each
    // call.
    if (value >= min && value <= max) return value;
    Log::Warning("Preferences: \"" + LogValue(key) + "\" = " + FloatText(value) + " is outside " +
                 FloatText(min) + " to " + FloatText(max) + "; using " + FloatText(defaultValue));
    return defaultValue;
}
void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return values_.contains(key);
}

void PreferenceStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
}

void PreferenceStore::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

bool PreferenceStore::Save() {
    if (!dirty_) return true;
    std::string error;
    std::filesystem::path folder = file_.parent_path();
    // A bare file name has no parent folder to create. If either step fails, dirty_ stays set, so
    // a later Save tries again.
    if ((folder.empty() || Files::CreateFolder(folder, &error)) &&
        Files::Replace(file_, FormatPreferences(values_), {}, &error)) {
        dirty_ = false;
        return true;
    }
    Log::Warning("Preferences not saved: " + error);
    return false;
}

}  // namespace engine
