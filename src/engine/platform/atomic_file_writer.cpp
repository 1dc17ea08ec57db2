/*
 * Fills a temp file next to the target and renames it over the target, so that path holds either
 * the old contents or the new. The constructor opens the temp file, Write appends to it and Commit
 * puts it in place. Errors they report go through Fail, which records the message and drops the
 * temp file; from then on ok() is false and both Write and Commit refuse.
 */
#include "engine/platform/atomic_file_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace engine {

namespace {
std::filesystem::path FolderOf(const std::filesystem::path& path) {
    std::filesystem::path folder = path.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

// The rename is only durable once the folder entry itself is on disk.
void SyncFolder(const std::filesystem::path& folder) {
    // A failure here is not reported, because the rename has already taken effect.
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
}  // namespace

AtomicFileWriter::AtomicFileWriter(std::filesystem::path target) : target_(std::move(target)) {
    std::string pattern = target_.string() + ".tmp-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    // mkostemp overwrites the X characters in place, so it needs a writable, null-terminated
    // buffer.
    buffer.push_back('\0');
    fd_ = ::mkostemp(buffer.data(), O_CLOEXEC);
    if (fd_ < 0) {
        Fail(target_, std::string("cannot create a temp file: ") + std::strerror(errno));
        return;
    }
    // Set only once the file exists, so Discard has no path to unlink when creation failed.
    tempPath_ = buffer.data();
}

AtomicFileWriter::~AtomicFileWriter() {
    if (!committed_) Discard();
}

bool AtomicFileWriter::Fail(const std::filesystem::path& path, const std::string& what) {
    // The first error is kept, since later ones tend to follow from it.
    if (error_.empty()) error_ = path.string() + ": " + what;
    Discard();
    return false;
}

void AtomicFileWriter::Discard() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!tempPath_.empty()) {
        ::unlink(tempPath_.c_str());
        tempPath_.clear();
    }
}

bool AtomicFileWriter::Write(std::string_view data) {
    if (!ok() || committed_) return false;
    while (!data.empty()) {
        ssize_t n = ::write(fd_, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return Fail(target_, std::string("write failed: ") + std::strerror(errno));
        }
        // write may take fewer bytes than offered: if 6 of 10 go out, the loop offers the
        // remaining 4.
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

bool AtomicFileWriter::Commit(bool keepBackup) {
    if (!ok() || committed_) return false;
    // The data must be on disk before the rename, or a crash could leave the target's name on an
    // empty or partial file.
    if (::fsync(fd_) != 0)
        return Fail(target_, std::string("sync failed: ") + std::strerror(errno));
    int fd = fd_;
    // Cleared before the close so that Discard, run by Fail, does not close the same descriptor
    // twice.
    fd_ = -1;
    if (::close(fd) != 0)
        return Fail(target_, std::string("close failed: ") + std::strerror(errno));

    if (keepBackup) {
        // A hard link keeps the old contents without copying; it goes in under a temp name and
        // is renamed over the old backup, so a backup is there at every moment.
        std::filesystem::path backup = target_.string() + ".bak";
        std::filesystem::path fresh = tempPath_.string() + ".bak";
        ::unlink(fresh.c_str());
        if (::link(target_.c_str(), fresh.c_str()) != 0) {
            // ENOENT means there is no target yet, so nothing to back up. Other errors, such as a
            // filesystem without hard links, fall back to a copy.
            if (errno != ENOENT) {
                std::error_code ec;
                std::filesystem::copy_file(target_, fresh, ec);
                if (ec) {
                    ::unlink(fresh.c_str());
                    return Fail(backup, "cannot keep a backup: " + ec.message());
                }
            }
        }
        std::error_code ec;
        if (std::filesystem::exists(fresh, ec) && ::rename(fresh.c_str(), backup.c_str()) != 0) {
            ::unlink(fresh.c_str());
            return Fail(backup, std::string("cannot keep a backup: ") + std::strerror(errno));
        }
    }

    if (::rename(tempPath_.c_str(), target_.c_str()) != 0)
        return Fail(target_, std::string("rename failed: ") + std::strerror(errno));
    tempPath_.clear();
    committed_ = true;
    SyncFolder(FolderOf(target_));
    return true;
}

void AtomicFileWriter::RemoveStaleTemps(const std::filesystem::path& target) {
    std::error_code ec;
    // For save.dat the prefix is "save.dat.tmp-", which also matches a leftover backup link. The
    // temp file of an open writer matches too, so call this only while none is writing the target.
    std::string prefix = target.filename().string() + ".tmp-";
    for (std::filesystem::directory_iterator it(FolderOf(target), ec), end; !ec && it != end;
         it.increment(ec))
        if (it->path().filename().string().starts_with(prefix))
            std::filesystem::remove(it->path(), ec);
}

}  // namespace engine
