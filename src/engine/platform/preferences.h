#pragma once
// The game's preference store: one PreferenceStore in "<data folder>/prefs.txt", opened at first
// use. Changes reach the disk on Save(); the executable saves once more when it quits.
// Game thread only.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/platform/preference_store.h"

namespace engine {

class Preferences {
  public:
    static constexpr const char* kFileName = "prefs.txt";

    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static float GetFloatIn(std::string_view key, float defaultValue, float min, float max);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static bool Save();

    static PreferenceStore& Store();
    // Reads the store from folder instead of the data folder; unsaved changes are dropped.
    static void UseFolder(const std::filesystem::path& folder);
    // Drops the store and any unsaved changes; the next use reads the data folder's file again.
    static void Reset();
};

}  // namespace engine
