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
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
}  // namespace

AtomicFileWriter::AtomicFileWriter(std::filesystem::path target) : target_(std::move(target)) {
    std::string pattern = target_.string() + ".tmp-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    fd_ = ::mkostemp(buffer.data(), O_CLOEXEC);
    if (fd_ < 0) {
        Fail(target_, std::string("cannot create a temp file: ") + std::strerror(errno));
        return;
    }
    tempPath_ = buffer.data();
}

AtomicFileWriter::~AtomicFileWriter() {
    if (!committed_) Discard();
}

bool AtomicFileWriter::Fail(const std::filesystem::path& path, const std::string& what) {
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
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

bool AtomicFileWriter::Commit(bool keepBackup) {
    if (!ok() || committed_) return false;
    if (::fsync(fd_) != 0)
        return Fail(target_, std::string("sync failed: ") + std::strerror(errno));
    int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0)
        return Fail(target_, std::string("close failed: ") + std::strerror(errno));

    if (keepBackup) {
        // A hard link keeps the old contents under the backup name without copying, and the
        // target never goes missing in between.
        std::filesystem::path backup = target_.string() + ".bak";
        if (::unlink(backup.c_str()) != 0 && errno != ENOENT)
            return Fail(backup,
                        std::string("cannot remove the old backup: ") + std::strerror(errno));
        if (::link(target_.c_str(), backup.c_str()) != 0 && errno != ENOENT) {
            std::error_code ec;
            std::filesystem::copy_file(target_, backup,
                                       std::filesystem::copy_options::overwrite_existing, ec);
            if (ec) return Fail(backup, "cannot keep a backup: " + ec.message());
        }
    }

    if (::rename(tempPath_.c_str(), target_.c_str()) != 0)
        return Fail(target_, std::string("rename failed: ") + std::strerror(errno));
    tempPath_.clear();
    committed_ = true;
    SyncFolder(FolderOf(target_));
    return true;
}

}  // namespace engine
