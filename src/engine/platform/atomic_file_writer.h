#pragma once
// Writes a file through a temp file beside it; Commit() syncs and renames it into place.
// Destroyed without a successful Commit(), it removes the temp file and the target is untouched.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class AtomicFileWriter {
  public:
    explicit AtomicFileWriter(std::filesystem::path target);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }  // "<path>: <reason>" after a failure
    const std::filesystem::path& tempPath() const { return tempPath_; }

    bool Write(std::string_view data);
    // keepBackup: the file being replaced stays as "<target>.bak". The old backup is replaced
    // only by that file: with no file to replace, the backup is left as it is.
    bool Commit(bool keepBackup = false);

    // Removes the "<target>.tmp-*" files a killed process left beside target; the target
    // itself was never touched by them.
    static void RemoveStaleTemps(const std::filesystem::path& target);

  private:
    bool Fail(const std::filesystem::path& path, const std::string& what);
    void Discard();

    std::filesystem::path target_;
    std::filesystem::path tempPath_;
    int fd_ = -1;
    bool committed_ = false;
    std::string error_;
};

}  // namespace engine
