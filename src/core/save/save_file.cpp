#include "core/save/save_file.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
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
    // Only a regular file, and never past the cap: a save path at a device reads forever.
    std::optional<std::string> text = engine::Files::Read(path, &readError, SaveFile::kMaxBytes);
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

// Whether two files hold the same bytes (a link to the same file does).
static bool SameBytes(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    if (fs::equivalent(a, b, ec)) return true;
    const auto size = fs::file_size(a, ec);
    if (ec || fs::file_size(b, ec) != size || ec) return false;
    std::ifstream ia(a, std::ios::binary), ib(b, std::ios::binary);
    char ba[1 << 14], bb[1 << 14];
    while (ia && ib) {
        ia.read(ba, sizeof ba);
        ib.read(bb, sizeof bb);
        if (ia.gcount() != ib.gcount() ||
            std::memcmp(ba, bb, static_cast<size_t>(ia.gcount())) != 0)
            return false;
    }
    return ia.eof() && ib.eof();
}

// The first free name of "<file>.damaged", "<file>.damaged.1", ...; `place` puts the file
// there and fails with EEXIST when the name was taken meanwhile. A name that already holds the
// same bytes is the file's copy from an earlier start (a kill before the save was replaced):
// it is returned with `already` set, and nothing is placed.
template <class Place>
static fs::path ToFreeDamagedName(const fs::path& file, Place place, bool& already) {
    already = false;
    for (int n = 0; n < 1000; ++n) {
        fs::path target = WithSuffix(file, n == 0 ? ".damaged" : ".damaged." + std::to_string(n));
        std::error_code ec;
        if (fs::exists(target, ec)) {
            if (SameBytes(file, target)) {
                already = true;
                return target;
            }
            continue;
        }
        errno = 0;
        if (place(target)) return target;
        if (errno != EEXIST) return {};
    }
    return {};
}

fs::path SaveFile::MoveAside(const fs::path& file) {
    bool already;
    fs::path moved = ToFreeDamagedName(
        file,
        [&](const fs::path& target) {
            // link() refuses an existing name, so an older damaged file is never replaced.
            if (::link(file.c_str(), target.c_str()) == 0) {
                ::unlink(file.c_str());
                return true;
            }
            if (errno == EEXIST) return false;
            std::error_code ec;
            fs::rename(file, target, ec);  // a file system without hard links
            if (ec) errno = ec.value();
            return !ec;
        },
        already);
    if (already) ::unlink(file.c_str());  // its bytes are kept already
    return moved;
}

fs::path SaveFile::KeepAside(const fs::path& file) {
    bool already;
    return ToFreeDamagedName(
        file,
        [&](const fs::path& target) {
            if (::link(file.c_str(), target.c_str()) == 0) return true;
            if (errno == EEXIST) return false;
            std::error_code ec;
            fs::copy_file(file, target, ec);  // a file system without hard links
            if (ec) {
                fs::remove(target, ec);
                errno = 0;
                return false;
            }
            return true;
        },
        already);
}

namespace {

bool Step(std::string_view step) {
    return !SaveFile::restoreHook || SaveFile::restoreHook(step);
}

// Puts a backup's bytes in the save's place. The copy is written in full to a temp file before
// anything else happens; a damaged save is kept aside (never removed) and then replaced by the
// rename. False with `error` set when a step failed: the files are then as they were, or the
// damaged save also has a copy aside.
bool PutInPlace(const fs::path& path, std::string_view bytes, bool damaged, fs::path& kept,
                std::string& error) {
    engine::AtomicFileWriter writer(path);
    if (!writer.ok() || !WriteInPieces(writer, bytes) || !Step("copy written")) {
        error = writer.ok() ? path.string() + ": write failed: no space left" : writer.error();
        return false;
    }
    if (damaged) {
        kept = SaveFile::KeepAside(path);
        if (kept.empty() || !Step("damaged kept")) {
            error = path.string() + ": the damaged save could not be kept aside";
            return false;
        }
    }
    if (!writer.Commit()) {
        error = writer.error();
        return false;
    }
    return true;
}

}  // namespace

SaveFile::LoadResult SaveFile::Load(const fs::path& path) {
    LoadResult result;
    std::error_code ec;
    // A save interrupted by a kill leaves its temp file behind; the save itself is intact.
    engine::AtomicFileWriter::RemoveStaleTemps(path);
    fs::path backup = WithSuffix(path, ".bak");
    bool saveExists = fs::exists(path, ec);
    if (!saveExists && !fs::exists(backup, ec)) return result;

    std::string reason = "is missing";
    if (saveExists) {
        if (ReadFile(path, result.slots, reason)) {
            result.source = Source::File;
            return result;
        }
        reason = "cannot be read (" + reason + ")";
    }
    std::string line = path.string() + ": the save " + reason;

    std::string backupReason;
    std::optional<std::string> bytes;
    if (fs::exists(backup, ec)) bytes = ReadValid(backup, result.slots, backupReason);
    if (bytes) {
        // Put the backup in the save's place so the next start (and the next save's own
        // backup) has it even if the game stops before it saves again.
        fs::path kept;
        std::string restoreError;
        bool restored = PutInPlace(path, *bytes, saveExists, kept, restoreError);
        if (!kept.empty()) line += "; it is kept as " + kept.filename().string();
        engine::Log::Error(line + "; starting from the backup" +
                           (restored ? "" : " (could not put it in place: " + restoreError + ")"));
        result.source = Source::Backup;
        return result;
    }

    if (saveExists) {
        fs::path moved = MoveAside(path);
        line += moved.empty() ? "; it could not be moved aside"
                              : "; it is kept as " + moved.filename().string();
    }
    if (fs::exists(backup, ec)) {
        fs::path backupMoved = MoveAside(backup);
        line += "; the backup cannot be read either (" + backupReason + ")" +
                (backupMoved.empty() ? "" : ", kept as " + backupMoved.filename().string());
    }
    engine::Log::Error(line + "; starting with fresh slots");
    result.slots = {};
    result.source = Source::Fresh;
    return result;
}
