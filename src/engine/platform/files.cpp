#include "engine/platform/files.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/platform/atomic_file_writer.h"

namespace engine {

namespace {
bool SetError(std::string* error, const std::filesystem::path& path, const std::string& what) {
    if (error) *error = path.string() + ": " + what;
    return false;
}

std::string Reason() {
    return errno ? std::strerror(errno) : "I/O error";
}
}  // namespace

bool Files::Exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

std::optional<std::string> Files::Read(const std::filesystem::path& path, std::string* error) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        SetError(error, path, "is a folder");
        return std::nullopt;
    }
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        SetError(error, path, "cannot open: " + Reason());
        return std::nullopt;
    }
    std::ostringstream contents;
    contents << in.rdbuf();
    if (in.bad()) {
        SetError(error, path, "read failed: " + Reason());
        return std::nullopt;
    }
    return std::move(contents).str();
}

bool Files::Write(const std::filesystem::path& path, std::string_view contents,
                  std::string* error) {
    errno = 0;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return SetError(error, path, "cannot open for writing: " + Reason());
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    out.close();
    if (!out) return SetError(error, path, "write failed: " + Reason());
    return true;
}

bool Files::Replace(const std::filesystem::path& path, std::string_view contents,
                    ReplaceOptions options, std::string* error) {
    AtomicFileWriter writer(path);
    if (writer.Write(contents) && writer.Commit(options.keepBackup)) return true;
    if (error) *error = writer.error();
    return false;
}

bool Files::Append(const std::filesystem::path& path, std::string_view text, std::string* error) {
    errno = 0;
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
    if (std::filesystem::is_directory(path, ec)) return true;
    return SetError(error, path, "cannot create folder: " + (ec ? ec.message() : "not a folder"));
}

}  // namespace engine
