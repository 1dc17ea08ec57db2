/*
 * Forwards static calls to a single PreferenceStore held by a function-local static pointer.
 * Getters, setters and Save go through Store(), which opens the file when no store is held, so no
 * start-up call is needed. UseFolder and Reset replace or drop that store, so a reference taken
 * from Store() is dead after either call.
 */
#include "engine/platform/preferences.h"

#include <memory>

#include "engine/platform/files.h"

namespace engine {

namespace {
// Returned by reference so that callers can fill, swap or empty the one pointer.
std::unique_ptr<PreferenceStore>& Current() {
    static std::unique_ptr<PreferenceStore> store;
    return store;
}
}  // namespace

PreferenceStore& Preferences::Store() {
    auto& store = Current();
    if (!store) store = std::make_unique<PreferenceStore>(Files::DataFolder() / kFileName);
    return *store;
}

void Preferences::UseFolder(const std::filesystem::path& folder) {
    // The new store reads its file while the old one is still held; the old one is then destroyed
    // without a Save.
    Current() = std::make_unique<PreferenceStore>(folder / kFileName);
}

void Preferences::Reset() {
    Current().reset();
}

int Preferences::GetInt(std::string_view key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}
float Preferences::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
float Preferences::GetFloatIn(std::string_view key, float defaultValue, float min, float max) {
    return Store().GetFloatIn(key, defaultValue, min, max);
}
std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
void Preferences::SetInt(std::string_view key, int value) {
    Store().SetInt(key, value);
}
void Preferences::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}
void Preferences::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}
bool Preferences::HasKey(std::string_view key) {
    return Store().HasKey(key);
}
void Preferences::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}
void Preferences::DeleteAll() {
    Store().DeleteAll();
}
bool Preferences::Save() {
    return Store().Save();
}

}  // namespace engine
