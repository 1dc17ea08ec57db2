#include "core/save/save_file.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>

#include "core/save/save_format.h"
#include "engine/platform/atomic_file_writer.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"

namespace fs = std::filesystem;

namespace {

bool SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

bool WriteInPieces(engine::AtomicFileWriter& writer, std::string_view data) {
    size_t chunk = std::max<size_t>(1, SaveFile::writeChunk);
    size_t written = 0;
    while (written < data.size()) {
        size_t n = std::min(chunk, data.size() - written);
        if (!writer.Write(data.substr(written, n))) return false;
        written += n;
        if (SaveFile::writeHook && !SaveFile::writeHook(written)) return false;
    }
    return true;
}

fs::path WithSuffix(const fs::path& path, const std::string& suffix) {
    return fs::path(path.string() + suffix);
}

}  // namespace

bool SaveFile::Write(const fs::path& path, const SaveSlots& root, std::string* error) {
    std::vector<uint8_t> bytes = save_format::Encode(root);
    std::string_view data(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    engine::AtomicFileWriter writer(path);
    if (!writer.ok()) return SetError(error, writer.error());
    if (!WriteInPieces(writer, data))
        return SetError(
            error, writer.ok() ? path.string() + ": write failed: no space left" : writer.error());
    if (!writer.Commit(/*keepBackup=*/true)) return SetError(error, writer.error());
    return true;
}

// The file's bytes when they decode to a valid save; `out` is set only then.
static std::optional<std::string> ReadValid(const fs::path& path, SaveFile::SaveSlots& out,
                                            std::string& error) {
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    if (!ec && size > SaveFile::kMaxBytes) {
        error = "too large for a save (" + std::to_string(size) + " bytes)";
        return std::nullopt;
    }
    std::string readError;
    std::optional<std::string> text = engine::Files::Read(path, &readError);
    if (!text) {
        error = readError;
        return std::nullopt;
    }
    if (text->empty()) {
        error = "empty file";
        return std::nullopt;
    }
    std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text->data()), text->size());
    SaveFile::SaveSlots root;
    if (!save_format::Decode(bytes, root, error) || !save_format::Validate(root, error))
        return std::nullopt;
    out = std::move(root);
    return text;
}

bool SaveFile::ReadFile(const fs::path& path, SaveSlots& out, std::string& error) {
    return ReadValid(path, out, error).has_value();
}

fs::path SaveFile::MoveAside(const fs::path& file) {
    for (int n = 0; n < 1000; ++n) {
        fs::path target = WithSuffix(file, n == 0 ? ".damaged" : ".damaged." + std::to_string(n));
        // link() refuses an existing name, so an older damaged file is never replaced.
        if (::link(file.c_str(), target.c_str()) == 0) {
            ::unlink(file.c_str());
            return target;
        }
        if (errno == EEXIST) continue;
        std::error_code ec;
        if (fs::exists(target, ec)) continue;
        fs::rename(file, target, ec);  // a file system without hard links
        return ec ? fs::path() : target;
    }
    return {};
}

// A save interrupted by a crash leaves its temp file behind; the save itself is intact.
static void RemoveStaleTempFiles(const fs::path& path) {
    std::error_code ec;
    std::string prefix = path.filename().string() + ".tmp-";
    fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().starts_with(prefix)) fs::remove(it->path(), ec);
}

SaveFile::LoadResult SaveFile::Load(const fs::path& path) {
    LoadResult result;
    std::error_code ec;
    RemoveStaleTempFiles(path);
    if (!fs::exists(path, ec)) return result;

    std::string reason;
    if (ReadFile(path, result.slots, reason)) {
        result.source = Source::File;
        return result;
    }

    fs::path moved = MoveAside(path);
    std::string line = path.string() + ": the save cannot be read (" + reason + "); " +
                       (moved.empty() ? "it could not be moved aside"
                                      : "it is kept as " + moved.filename().string());
    fs::path backup = WithSuffix(path, ".bak");
    if (fs::exists(backup, ec)) {
        std::string backupReason;
        if (std::optional<std::string> bytes = ReadValid(backup, result.slots, backupReason)) {
            // Put the backup in the save's place so the next start (and the next save's own
            // backup) has it even if the game stops before it saves again.
            std::string restoreError;
            bool restored =
                !moved.empty() && engine::Files::Replace(path, *bytes, {}, &restoreError);
            engine::Log::Error(line + "; starting from the backup" +
                               (restored ? "" : " (could not restore it: " + restoreError + ")"));
            result.source = Source::Backup;
            return result;
        }
        fs::path backupMoved = MoveAside(backup);
        line += "; the backup cannot be read either (" + backupReason + ")" +
                (backupMoved.empty() ? "" : ", kept as " + backupMoved.filename().string());
    }
    engine::Log::Error(line + "; starting with fresh slots");
    result.slots = {};
    result.source = Source::Fresh;
    return result;
}
