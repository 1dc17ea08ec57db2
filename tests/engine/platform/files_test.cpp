/*
 * Tests the file helpers on real files in a temporary folder: whole-file reads and writes,
 * replacement through a temp file, joining names under a base folder, and finding the data and
 * desktop folders. Failures are checked by return value and by the error text, which has to name
 * the file. The replacement tests also list the folder, since a failed or abandoned write must
 * leave the old contents and no stray temp file. Some tests change process-wide state, such as a
 * file-size limit or environment variables, and put it back before they end.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <optional>

#include "engine/platform/atomic_file_writer.h"
#include "engine/platform/files.h"
#include "engine/platform/safe_path.h"
#include "temp_folder.h"

namespace engine {
namespace {

using testing::TempFolder;

// Names of everything in folder, to show no temp file was left behind.
std::vector<std::string> Listing(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no defined order, so the names are sorted to make comparison with a
    // fixed list reliable.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(Files, WriteReadAppendAndExists) {
    TempFolder folder;
    auto file = folder / "log.txt";
    EXPECT_FALSE(Files::Exists(file));
    // The length is given because a plain literal would end at the NUL: 4 bytes for the first
    // line, 1 for the NUL and 6 for the word make 11. Appending 4 more gives the 15 read back
    // below.
    ASSERT_TRUE(Files::Write(file, std::string("one\n\0binary", 11)));
    ASSERT_TRUE(Files::Append(file, "two\n"));
    ASSERT_TRUE(Files::Append(folder / "new.txt", "made by append"));
    EXPECT_TRUE(Files::Exists(file));
    EXPECT_FALSE(Files::Exists(folder.path()));  // a folder is not a file
    EXPECT_EQ(Files::Read(file), std::string("one\n\0binarytwo\n", 15));
    EXPECT_EQ(Files::Read(folder / "new.txt"), "made by append");
}

TEST(Files, FailuresNameTheFile) {
    TempFolder folder;
    std::string error;
    EXPECT_EQ(Files::Read(folder / "missing.txt", &error), std::nullopt);
    EXPECT_NE(error.find("missing.txt: cannot open"), std::string::npos) << error;
    EXPECT_EQ(Files::Read(folder.path(), &error), std::nullopt);
    EXPECT_NE(error.find("is a folder"), std::string::npos) << error;
    // Neither Write nor Replace makes missing parent folders; a caller that needs them calls
    // CreateFolder first.
    EXPECT_FALSE(Files::Write(folder / "no" / "such" / "folder.txt", "x", &error));
    EXPECT_NE(error.find("folder.txt: cannot open for writing"), std::string::npos) << error;
    EXPECT_FALSE(Files::Replace(folder / "nowhere" / "save.dat", "x", {}, &error));
    EXPECT_NE(error.find("save.dat: cannot create a temp file"), std::string::npos) << error;
}

// A device or a pipe never ends: reading one whole would run until memory does.
TEST(Files, ReadRefusesWhatIsNoRegularFileAndWhatPassesItsCap) {
    TempFolder folder;
    std::string error;
    EXPECT_EQ(Files::Read("/dev/zero", &error), std::nullopt);
    EXPECT_NE(error.find("/dev/zero: is not a regular file"), std::string::npos) << error;

    auto pipe = folder / "pipe";
    // Opening a pipe for reading normally blocks until someone opens it for writing, so a Read
    // that opened it the plain way would hang the test here.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(Files::Read(pipe, &error), std::nullopt);  // no writer: must not wait for one
    EXPECT_NE(error.find("is not a regular file"), std::string::npos) << error;

    // The link itself is harmless to open; what counts is the type of the file it leads to.
    std::filesystem::create_symlink("/dev/zero", folder / "link");
    EXPECT_EQ(Files::Read(folder / "link", &error), std::nullopt);

    auto file = folder / "ten.txt";
    ASSERT_TRUE(Files::Write(file, "0123456789"));
    // The cap is inclusive: 10 bytes pass a cap of 10, while a cap of 9 refuses them and reports
    // both numbers.
    EXPECT_EQ(Files::Read(file, &error, 10), "0123456789");
    EXPECT_EQ(Files::Read(file, &error, 9), std::nullopt);
    EXPECT_NE(error.find("ten.txt: is larger than 9 bytes (10)"), std::string::npos) << error;
    ASSERT_TRUE(Files::Write(file, ""));
    // An empty file is a success with an empty string, distinct from the nullopt of a failure, and
    // it fits even a cap of 0.
    EXPECT_EQ(Files::Read(file, &error, 0), "");
}

TEST(Files, CreateFolderMakesParentsAndToleratesExisting) {
    TempFolder folder;
    auto nested = folder / "a" / "b" / "c";
    EXPECT_TRUE(Files::CreateFolder(nested));
    EXPECT_TRUE(Files::CreateFolder(nested));
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    ASSERT_TRUE(Files::Write(folder / "file", "x"));
    std::string error;
    // Only an existing folder is tolerated; a regular file in the way is an error.
    EXPECT_FALSE(Files::CreateFolder(folder / "file", &error));
    EXPECT_NE(error.find("cannot create folder"), std::string::npos) << error;
}

TEST(Files, ReplaceSwapsContentsAndCanKeepABackup) {
    TempFolder folder;
    auto file = folder / "gameData.dat";
    ASSERT_TRUE(Files::Replace(file, "first", {.keepBackup = true}));  // nothing to back up yet
    EXPECT_EQ(Listing(folder.path()), std::vector<std::string>{"gameData.dat"});
    // Each replacement with keepBackup overwrites the one backup, so after "third" it holds
    // "second" and "first" is gone.
    ASSERT_TRUE(Files::Replace(file, "second", {.keepBackup = true}));
    ASSERT_TRUE(Files::Replace(file, "third", {.keepBackup = true}));
    EXPECT_EQ(Files::Read(file), "third");
    EXPECT_EQ(Files::Read(folder / "gameData.dat.bak"), "second");
    // Without keepBackup an existing backup is left as it was: it still reads "second", not the
    // "third" just replaced.
    ASSERT_TRUE(Files::Replace(file, "fourth"));
    EXPECT_EQ(Files::Read(file), "fourth");
    EXPECT_EQ(Files::Read(folder / "gameData.dat.bak"), "second");
    EXPECT_EQ(Listing(folder.path()),
              (std::vector<std::string>{"gameData.dat", "gameData.dat.bak"}));
}

TEST(AtomicFileWriter, AbandonedHalfWayLeavesTheOldFile) {
    TempFolder folder;
    auto file = folder / "gameData.dat";
    ASSERT_TRUE(Files::Write(file, "old save"));
    {
        AtomicFileWriter writer(file);
        ASSERT_TRUE(writer.Write("half of a new sa"));
        EXPECT_TRUE(Files::Exists(writer.tempPath()));
        // A temp file beside its target is on the same file system, which an atomic rename needs.
        EXPECT_EQ(writer.tempPath().parent_path(), folder.path());
        // The writer goes away without Commit, as when the code writing it fails.
    }
    EXPECT_EQ(Files::Read(file), "old save");
    EXPECT_EQ(Listing(folder.path()), std::vector<std::string>{"gameData.dat"});
}

TEST(AtomicFileWriter, DiskFullDuringTheWriteLeavesTheOldFile) {
    TempFolder folder;
    auto file = folder / "gameData.dat";
    ASSERT_TRUE(Files::Write(file, "old save"));

    // A file-size limit makes the kernel refuse the write part way, like a full disk.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process. With it ignored, the write that passes the limit
    // returns an error instead, which is the path under test.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered, so the process may raise it again afterwards. The 100000
    // bytes written below are well past 4096, while the 8 bytes of the old save are not.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string error;
    bool replaced = Files::Replace(file, std::string(100000, 'n'), {}, &error);
    // Restored before the first expectation, because the limit covers every file the process
    // writes, test reports included. The signal handler comes back second, so no write can meet
    // the small limit with the default action in place.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(replaced);
    EXPECT_NE(error.find("gameData.dat: write failed"), std::string::npos) << error;
    EXPECT_EQ(Files::Read(file), "old save");
    EXPECT_EQ(Listing(folder.path()), std::vector<std::string>{"gameData.dat"});
}

TEST(AtomicFileWriter, NothingWorksAfterAFailure) {
    TempFolder folder;
    // The constructor already fails, as the temp file has no folder to go in. It reports this
    // through ok(), and later calls return false rather than act on a file that was not opened.
    AtomicFileWriter writer(folder / "missing" / "file");
    EXPECT_FALSE(writer.ok());
    EXPECT_FALSE(writer.Write("x"));
    EXPECT_FALSE(writer.Commit());
    EXPECT_FALSE(Files::Exists(folder / "missing" / "file"));
}

TEST(JoinUnder, KeepsNamesInsideTheBase) {
    const std::filesystem::path base = "/data/fuzzle";
    struct Case {
        const char* name;
        const char* joined;  // nullptr: refused
    };
    // The check goes by path components, not by characters: "..hidden" is an ordinary name, while
    // "a/../../b" climbs one level above the base. Names that come out as the base itself ("", "."
    // and "a/..") are refused too, and so is a backslash, even in the middle of a name. Accepted
    // names come back tidied, without the extra slashes and the leading dot.
    const Case cases[] = {
        {"gameData.dat", "/data/fuzzle/gameData.dat"},
        {"logs/overlay.txt", "/data/fuzzle/logs/overlay.txt"},
        {"./a//b/", "/data/fuzzle/a/b"},
        {"music ü.ogg", "/data/fuzzle/music ü.ogg"},
        {"..hidden", "/data/fuzzle/..hidden"},
        {"", nullptr},
        {".", nullptr},
        {"..", nullptr},
        {"../etc/passwd", nullptr},
        {"a/../../b", nullptr},
        {"a/..", nullptr},
        {"/etc/passwd", nullptr},
        {"..\\windows", nullptr},
        {"a\\b", nullptr},
    };
    for (const Case& c : cases) {
        auto joined = JoinUnder(base, c.name);
        if (c.joined) {
            ASSERT_TRUE(joined.has_value()) << c.name;
            EXPECT_EQ(*joined, std::filesystem::path(c.joined)) << c.name;
        } else {
            EXPECT_FALSE(joined.has_value()) << c.name;
        }
    }
    std::string error;
    // The explicit length of 15 keeps the text after the NUL. Without it the string would end at
    // "ok.txt" and be accepted. The message shows the NUL as a question mark.
    EXPECT_FALSE(JoinUnder(base, std::string("ok.txt\0/../../x", 15), &error));
    EXPECT_EQ(error, "refused path \"ok.txt?/../../x\": NUL byte");
}

// Environment variables the folder lookups read; restored afterwards.
class FoldersFromEnvironment : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
            const char* value = std::getenv(name);
            // nullopt marks a variable that was not set, as opposed to one set to an empty string,
            // so TearDown knows to unset it.
            saved_.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
        }
        // Drops any data folder an earlier test has set, so the lookup goes by the environment.
        Files::SetDataFolder({});
    }
    void TearDown() override {
        for (auto& [name, value] : saved_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }
    TempFolder folder_;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(FoldersFromEnvironment, DataFolderDefaultsToThePerUserFolderAndCanBeSet) {
    setenv("XDG_DATA_HOME", folder_.path().c_str(), 1);
    std::filesystem::path standard = Files::DataFolder();
    EXPECT_EQ(standard, folder_.path() / "Fuzzle" / "Fuzzle");
    // The temporary folder starts without this path, so DataFolder itself must have created it,
    // parents included.
    EXPECT_TRUE(std::filesystem::is_directory(standard));

    Files::SetDataFolder(folder_ / "elsewhere");
    EXPECT_EQ(Files::DataFolder(), folder_ / "elsewhere");
    Files::SetDataFolder({});
    EXPECT_EQ(Files::DataFolder(), standard);
}

TEST_F(FoldersFromEnvironment, DesktopFollowsTheUserDirsFile) {
    setenv("HOME", (folder_ / "home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (folder_ / "config").c_str(), 1);
    // There is no user-dirs.dirs file yet, so the fallback is Desktop under HOME. Neither folder
    // exists at this point, so the answer does not depend on their being there.
    EXPECT_EQ(Files::DesktopFolder(), folder_ / "home" / "Desktop");

    ASSERT_TRUE(Files::CreateFolder(folder_ / "config"));
    // The comment and the download entry must be passed over, and $HOME inside the quotes expands
    // to the value set above.
    ASSERT_TRUE(Files::Write(folder_ / "config" / "user-dirs.dirs",
                             "# written by xdg-user-dirs-update\n"
                             "XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n"
                             "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"));
    EXPECT_EQ(Files::DesktopFolder(), folder_ / "home" / "Schreibtisch");

    ASSERT_TRUE(
        Files::Write(folder_ / "config" / "user-dirs.dirs", "XDG_DESKTOP_DIR=\"/srv/desk\"\n"));
    // An absolute entry is taken as it stands, without HOME. The new answer also shows that the
    // file is read again on each call.
    EXPECT_EQ(Files::DesktopFolder(), std::filesystem::path("/srv/desk"));
}

}  // namespace
}  // namespace engine
