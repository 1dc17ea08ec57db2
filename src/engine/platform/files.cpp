/*
 * Reads and writes whole files and turns failures into a message that names the path. Read works
 * on a raw descriptor, so type and size are checked on the very file it opened. Write and Append
 * use streams, and Replace leaves the work to AtomicFileWriter. Code that reports through Reason
 * clears errno first, because a stream need not set it and a leftover value would name the wrong
 * cause.
 */
#include "engine/platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/platform/atomic_file_writer.h"

namespace engine {

namespace {
bool SetError(std::string* error, const std::filesystem::path& path, const std::string& what) {
    if (error) *error = path.string() + ": " + what;
    return false;
}

// Reads errno, so call it before anything else can change it.
std::string Reason() {
    return errno ? std::strerror(errno) : "I/O error";
}
}  // namespace

bool Files::Exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

std::optional<std::string> Files::Read(const std::filesystem::path& path, std::string* error,
                                       size_t maxBytes) {
    std::error_code ec;
    // The fstat check below would refuse a folder too; this one gives a clearer message.
    if (std::filesystem::is_directory(path, ec)) {
        SetError(error, path, "is a folder");
        return std::nullopt;
    }
    // Non-blocking, so opening a pipe with no writer does not wait; fstat on what was opened
    // then refuses anything but a regular file.
    errno = 0;
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        SetError(error, path, "cannot open: " + Reason());
        return std::nullopt;
    }
    // Closes the descriptor on each return below, early or late.
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        SetError(error, path, "cannot open: " + Reason());
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        SetError(error, path, "is not a regular file");
        return std::nullopt;
    }
    auto TooLarge = [&](unsigned long long size) {
        SetError(
            error, path,
            "is larger than " + std::to_string(maxBytes) + " bytes (" + std::to_string(size) + ")");
        return std::nullopt;
    };
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) return TooLarge(st.st_size);
    // The reported size is only a starting point: files under /proc report 0 and still have
    // contents, so the loop reads until read returns 0.
    std::string contents(static_cast<size_t>(st.st_size), '\0');
    size_t got = 0;
    // The file may grow while it is read: never past the cap.
    for (;;) {
        // A full buffer does not prove the end. A 10-byte file fills its 10 bytes, the buffer
        // grows to 4096, the next read returns 0 and the text is cut back to 10.
        if (got == contents.size()) {
            if (contents.size() >= maxBytes) {
                // At the cap the buffer may not grow, so one byte is read aside: getting it means
                // the file is too large, getting none means it fits exactly.
                char probe;
                ssize_t n = ::read(fd, &probe, 1);
                if (n > 0) return TooLarge(contents.size() + 1);
                if (n < 0 && errno == EINTR) continue;
                if (n < 0) break;
                return contents;
            }
            contents.resize(std::min(maxBytes, std::max<size_t>(contents.size() * 2, 4096)));
        }
        ssize_t n = ::read(fd, contents.data() + got, contents.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        if (n == 0) {
            contents.resize(got);
            return contents;
        }
        got += static_cast<size_t>(n);
    }
    SetError(error, path, "read failed: " + Reason());
    return std::nullopt;
}

bool Files::Write(const std::filesystem::path& path, std::string_view contents,
                  std::string* error) {
    errno = 0;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return SetError(error, path, "cannot open for writing: " + Reason());
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    // Closing flushes the stream's buffer, so a full disk may show up only here; the check has to
    // come after it.
    out.close();
    if (!out) return SetError(error, path, "write failed: " + Reason());
    return true;
}

bool Files::Replace(const std::filesystem::path& path, std::string_view contents,
                    ReplaceOptions options, std::string* error) {
    AtomicFileWriter writer(path);
    // If the temp file could not be created, Write returns false and the constructor's error is
    // the one passed on below.
    if (writer.Write(contents) && writer.Commit(options.keepBackup)) return true;
    if (error) *error = writer.error();
    return false;
}

bool Files::Append(const std::filesystem::path& path, std::string_view text, std::string* error) {
    errno = 0;
    // Append mode puts the text at the end of the file and creates the file when it is missing.
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out) return SetError(error, path, "cannot open for appending: " + Reason());
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    if (!out) return SetError(error, path, "append failed: " + Reason());
    return true;
}

bool Files::CreateFolder(const std::filesystem::path& path, std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // create_directories returns false for a folder that already exists, so success is judged by
    // what is there now.
    if (std::filesystem::is_directory(path, ec)) return true;
    return SetError(error, path, "cannot create folder: " + (ec ? ec.message() : "not a folder"));
}

}  // namespace engine
