#pragma once
// Whole-file reads and writes. Failures return false / nothing and, when error is given, fill it
// with "<path>: <reason>" so callers can log a line that names the file.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct ReplaceOptions {
    // Keep the file being replaced as "<name>.bak" (one generation).
    bool keepBackup = false;
};

class Files {
  public:
    // Reads of game files stop here unless the caller asks for another cap.
    static constexpr size_t kMaxReadBytes = size_t{256} << 20;

    static bool Exists(const std::filesystem::path& path);  // a regular file (or a link to one)
    // The whole file. Only a regular file is read (a device or a pipe never ends), and one
    // larger than maxBytes is refused before anything is read.
    static std::optional<std::string> Read(const std::filesystem::path& path,
                                           std::string* error = nullptr,
                                           size_t maxBytes = kMaxReadBytes);
    // Plain truncate-and-write; use Replace for files that must never be left half written.
    static bool Write(const std::filesystem::path& path, std::string_view contents,
                      std::string* error = nullptr);
    // Writes a temp file in the same folder, syncs it and renames it over path: readers see
    // either the old file or the new one, never a mix.
    static bool Replace(const std::filesystem::path& path, std::string_view contents,
                        ReplaceOptions options = {}, std::string* error = nullptr);
    static bool Append(const std::filesystem::path& path, std::string_view text,
                       std::string* error = nullptr);
    // Creates the folder and its parents; true when it exists afterwards.
    static bool CreateFolder(const std::filesystem::path& path, std::string* error = nullptr);

    // The per-user folder for saves and preferences: the one set by SetDataFolder (the
    // executable's --data-dir), else the platform's per-user application data folder.
    static std::filesystem::path DataFolder();
    static void SetDataFolder(std::filesystem::path path);  // empty: back to the default
    // The folder named by the user's XDG desktop setting, else ~/Desktop. It may not exist yet.
    static std::filesystem::path DesktopFolder();
};

}  // namespace engine
