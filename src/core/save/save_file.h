#pragma once
// How the save reaches the disk and comes back. Writing is atomic (a temp file in the same
// folder, synced, then renamed over the save) and keeps the file it replaces as "<save>.bak",
// so a crash or a full disk mid-save leaves the last good save in place. A save that cannot
// be read is never lost: it is kept as "<save>.damaged" and the backup, when it reads, takes
// its place; a backup without a save is read and put in place too. Putting a copy in place
// writes it in full to a temp file first, so a kill or a full disk at any point leaves a save
// (or the backup) that loads.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "core/save/game_save_data.h"
#include "engine/platform/hook.h"

class SaveFile {
  public:
    using SaveSlots = GameSaveData::SaveSlots;

    // Files larger than this are not save files; they are treated as damaged.
    static constexpr size_t kMaxBytes = size_t{64} << 20;

    enum class Source {
        None,    // no file: nothing was read
        File,    // the save itself
        Backup,  // the save was damaged or missing; the backup was read and put in its place
        Fresh,   // the save (and the backup, if any) was damaged: start with fresh slots
    };
    struct LoadResult {
        Source source = Source::None;
        SaveSlots slots;  // set for File and Backup
    };

    static bool Write(const std::filesystem::path& path, const SaveSlots& root,
                      std::string* error = nullptr);
    // Never throws; logs one error line when the save is damaged. Temp files that a crash left
    // beside the save are removed.
    static LoadResult Load(const std::filesystem::path& path);

    // Reads and checks one file without touching it. False with `error` set when it is
    // missing, unreadable or not a valid save.
    static bool ReadFile(const std::filesystem::path& path, SaveSlots& out, std::string& error);

    // Moves a file to "<file>.damaged" (or ".damaged.1", ".damaged.2", ... when taken: an older
    // damaged file is never replaced). A damaged file that already has a copy with the same
    // bytes is not copied again: that copy's path is returned (and the file removed).
    // Returns the new path, or empty when it could not move.
    static std::filesystem::path MoveAside(const std::filesystem::path& file);
    // The same names, but the file also stays where it is (a link, or else a copy).
    static std::filesystem::path KeepAside(const std::filesystem::path& file);

    // Test seam: bytes go to the temp file in pieces of writeChunk, and after each one the hook
    // gets the count written so far; returning false fails the write as a full disk would.
    static inline engine::Hook<bool(size_t written)> writeHook{"save file: write seam",
                                                             engine::HookNeed::Optional};
    static inline size_t writeChunk = size_t{64} << 10;
    // Test seam: called at each step of putting the backup in place ("copy written", "damaged
    // kept"); returning false fails that step as a full disk would.
    static inline engine::Hook<bool(std::string_view step)> restoreHook{
        "save file: restore seam", engine::HookNeed::Optional};
};
