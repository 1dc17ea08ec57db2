#pragma once
// Typed key-value settings kept in one small text file (see preference_file.h).
//
// A key holds one type; setting it with another type replaces it. Reading it as another type:
//  - an int key read as float gives the number (1 reads as 1.0), so a switch stored as int
//    still works where a float is expected;
//  - a float key read as int gives the nearest int, halves to even (0.5 -> 0, 1.5 -> 2), or the
//    default when it is not finite or beyond the int range;
//  - a string is never read as a number nor a number as a string: that gives the default.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/platform/preference_file.h"

namespace engine {

class PreferenceStore {
  public:
    // A larger file is not read: it is no preference file.
    static constexpr size_t kMaxFileBytes = size_t{1} << 20;

    // Reads the file at once. A missing file is an empty store; a damaged one (one that does
    // not parse, or holds no key at all: empty, or its header only) is moved aside and the
    // store starts empty. A float that is not finite is dropped with a line, as if missing.
    // Temp files a killed save left are removed.
    explicit PreferenceStore(std::filesystem::path file);

    const std::filesystem::path& file() const { return file_; }
    // The file was there but could not be read: what it held is unknown, not absent.
    bool damaged() const { return damaged_; }

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    // GetFloat, but a value outside [min, max] logs one line naming the key and gives the
    // default.
    float GetFloatIn(std::string_view key, float defaultValue, float min, float max) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int value);
    // A value that is not finite is not stored (one line says so): the key keeps what it had.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file atomically when something changed since it was read or saved.
    // On failure: one log line, false, and the changes stay pending for the next Save.
    bool Save();

  private:
    void Load();
    void DropNonFinite();
    void Set(std::string_view key, PreferenceValue value);

    std::filesystem::path file_;
    PreferenceMap values_;
    bool dirty_ = false;
    bool damaged_ = false;
};

}  // namespace engine
