/*
 * Checks the start of the game at three depths: the option parser called directly, the links that
 * registering the types connects, and the built executable run as a child process. The child is
 * judged by its exit code, its JSON report or its stderr: 0 is a good run, 1 a level that failed
 * to build, 2 a refused command line. RunFuzzle goes through a shell and throws the output away,
 * while RunFuzzleCapturing passes the arguments untouched and keeps stderr.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/app_options.h"
#include "app/register_types.h"
#include "core/links/links.h"
#include "engine/platform/log.h"
#include "engine/scene/runtime.h"
#include "tools/placing/tool_links.h"

namespace {

TEST(AppOptions, ParsesTheCommandLine) {
    std::string err;
    // The folder has to exist, since the parser refuses an output path whose folder does not. The
    // ":30" added below is split off as the interval and must not stay in the file name.
    const std::string shot = (std::filesystem::temp_directory_path() / "shot.png").string();
    auto o = app::ParseOptions({"--headless", "--scene", "Title Screen", "--frames", "120",
                                "--report", "r.json", "--screenshot", shot + ":30"},
                               err);
    ASSERT_TRUE(o) << err;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->scene, "Title Screen");
    EXPECT_EQ(o->frames, 120);
    EXPECT_EQ(o->screenshot, shot);
    EXPECT_EQ(o->screenshotEvery, 30);
}

TEST(AppOptions, RejectsBadCommandLinesWithOneLine) {
    struct Case {
        std::vector<std::string> args;
        const char* expect;
    };
    // Each expected text is a fragment of the message, not the whole. The 10 MiB arguments show
    // that long input is cut, the one with a newline and an escape byte that control characters
    // are spelled out, and 99999999999 that a number too large for a 32-bit int is refused instead
    // of wrapping.
    const Case cases[] = {
        {{"--fly"}, "unknown option \"--fly\""},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "ten"}, "--frames needs a whole number"},
        {{"--frames", "-3"}, "--frames needs a whole number"},
        {{"--input", "/no/such/file"}, "--input: no such file"},
        {{"--level", "/no/such.tmj"}, "--level: no such file"},
        {{"--scene", "A", "--level", "B"}, "can't be used together"},
        {{"--data-dir", ""}, "--data-dir needs a value"},
        {{"--scene", ""}, "--scene needs a value"},
        {{"--screenshot", "s.png:0"}, "--screenshot FILE:N needs N of 1 or more, not \"0\""},
        {{"--screenshot", "s.png:-2"}, "needs N of 1 or more"},
        {{"--screenshot", "s.png:99999999999"}, "needs N of 1 or more"},
        {{"--screenshot", ":5"}, "--screenshot needs a file name"},
        {{"--frames", std::string(10 << 20, '7')}, "--frames needs a whole number, not \"777"},
        {{"--input", "/no/" + std::string(10 << 20, 'k')}, "--input: no such file: /no/kkk"},
        {{"--fly\n\x1b[2J"}, "unknown option \"--fly\\n\\x1B[2J\""},
        {{"--screenshot", "/nonexistent/x.png"}, "--screenshot: no such folder: /nonexistent"},
        {{"--screenshot", "/nonexistent/x.png:10"}, "--screenshot: no such folder"},
        {{"--report", "/nonexistent/r.json"}, "--report: no such folder: /nonexistent"},
        {{"--report", "/tmp"}, "--report: is a folder, not a file: /tmp"},
    };
    for (const Case& c : cases) {
        std::string err;
        EXPECT_FALSE(app::ParseOptions(c.args, err));
        EXPECT_NE(err.find(c.expect), std::string::npos) << err.substr(0, 200);
        // Holds for every case, so even the huge arguments must yield one short line. The failure
        // text above is cut to 200 characters too, to keep a broken case from flooding the test
        // log.
        EXPECT_LT(err.size(), 200u);
        EXPECT_EQ(err.find('\n'), std::string::npos);
    }
}

TEST(GameLinks, TheGameConnectsEveryLinkAndTheRunsEndEmptiesThem) {
    {
        // The inner block ends the runtime's life before the second half of the test looks at the
        // links again.
        engine::Runtime rt;
        app::RegisterAllTypes();
        EXPECT_EQ(Links::Unconnected(), std::vector<std::string>{});
        // What the game does not have yet is named, but as waiting, not as a fault.
        engine::LogCapture log;
        // The result counts faults only: links that are merely waiting are logged below but leave
        // it at 0.
        EXPECT_EQ(app::ReportUnconnectedLinks(), 0);
        for (const std::string& waiting : Links::Waiting())
            EXPECT_TRUE(log.Contains("start-up: the link \"" + waiting + "\" is not connected yet"))
                << waiting;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
        // The caterpillar takes the placed berries from the start, with or without a level.
        EXPECT_TRUE(ToolLevel::addBerry.connected());
    }
    // A later run that registers only some folders sees what it connects, not this run's links.
    std::vector<std::string> left = Links::Unconnected();
    // Looks for known names instead of comparing the whole list, so a further link does not break
    // the test.
    for (const char* link : {"hero", "tools", "text", "world map", "feedback"})
        EXPECT_NE(std::find(left.begin(), left.end(), link), left.end()) << link;
}

TEST(GameLinks, AnEmptyLinkIsReportedByName) {
    engine::Runtime rt;
    app::RegisterAllTypes();
    // Must come after the registration, which would connect the link again.
    Links::worldMap = nullptr;  // as if the front end had not connected its link
    EXPECT_EQ(Links::Unconnected(), std::vector<std::string>{"world map"});
    engine::LogCapture log;
    EXPECT_EQ(app::ReportUnconnectedLinks(), 1);
    EXPECT_TRUE(log.Contains("start-up: the link \"world map\" is not connected"))
        << log.Texts()[0];
    // The core goes on as if there were no world map.
    EXPECT_FALSE(Links::WorldMap().SaveGame());
}

int RunFuzzle(const std::string& args) {
    // The program's path is quoted, but `args` goes to the shell as it is, so callers quote what
    // needs it, as with the empty --data-dir value below.
    std::string cmd = std::string("\"") + FUZZLE_EXE + "\" " + args + " >/dev/null 2>&1";
    int rc = std::system(cmd.c_str());
    // The status from system is packed and has to be decoded before it can be compared with an
    // exit code; -1 stands for a shell that did not exit normally.
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

TEST(Fuzzle, RunsHeadlessAndWritesAReport) {
    auto dir = std::filesystem::temp_directory_path() / "fuzzle_app_test";
    std::filesystem::create_directories(dir);
    auto report = (dir / "r.json").string();
    // Stops here on failure, because the report read next might not exist.
    ASSERT_EQ(RunFuzzle("--headless --scene Sandbox --frames 120 --report " + report +
                        " --data-dir " + dir.string()),
              0);
    std::ifstream in(report);
    auto j = nlohmann::json::parse(in);
    EXPECT_EQ(j["frames"], 120);
    EXPECT_EQ(j["scene"], "Sandbox");
    EXPECT_EQ(j["errors"], 0);
}

// The tool level's solution wins in the executable, with and without a picture: the script's
// window size is the size of what the camera shows, so its taps land where they were aimed.
TEST(Fuzzle, PlaysAToolLevelWithItsSolutionScript) {
    // The process id in the name keeps test processes running at the same time out of each other's
    // files.
    auto dir =
        std::filesystem::temp_directory_path() / ("fuzzle_app_level_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string level = std::string(FZ_ASSETS_DIR) + "/levels/tools/block_step";
    // The first pass adds no option, the second asks for a screenshot; the same input script must
    // win in both.
    for (const char* picture : {"", " --screenshot "}) {
        auto report = (dir / "r.json").string();
        std::string args = "--headless --level " + level + ".tmj --input " + level +
                           ".input --frames 900 --report " + report + " --data-dir " +
                           (dir / "data").string();
        if (*picture) args += picture + (dir / "shot.png").string();
        ASSERT_EQ(RunFuzzle(args), 0) << args;
        std::ifstream in(report);
        auto j = nlohmann::json::parse(in);
        EXPECT_EQ(j["hero"]["won"], true) << args;
        EXPECT_EQ(j["errors"], 0) << args;
    }
    std::filesystem::remove_all(dir);
}

TEST(Fuzzle, ExitsWithTwoOnABadCommandLine) {
    // Covers what the parser refuses as well as a scene name that only turns out to be unknown
    // later; both end with 2.
    EXPECT_EQ(RunFuzzle("--headless --bogus"), 2);
    EXPECT_EQ(RunFuzzle("--headless --scene NoSuchScene --frames 1"), 2);
    EXPECT_EQ(RunFuzzle("--headless --data-dir \"\" --frames 1"), 2);
    EXPECT_EQ(RunFuzzle("--headless --screenshot s.png:0 --frames 1"), 2);
    // An output that could never be written is refused before the run, not after it.
    EXPECT_EQ(RunFuzzle("--headless --scene Sandbox --screenshot /nonexistent/x.png --frames 1"),
              2);
    EXPECT_EQ(RunFuzzle("--headless --scene Sandbox --report /nonexistent/x.json --frames 1"), 2);
}

// The game run with exactly these arguments (no shell between); its exit code, and what it
// wrote to stderr in `err`.
int RunFuzzleCapturing(const std::vector<std::string>& args, std::string& err) {
    const auto errFile = std::filesystem::temp_directory_path() /
                         ("fuzzle_app_stderr_" + std::to_string(::getpid()));
    // The child sends stderr to the file and stdout to /dev/null before execv replaces it with the
    // game. If that fails it leaves through _exit, which skips the test program's exit handlers
    // and does not flush buffers copied by the fork. Its code 127 matches none of the codes the
    // tests expect.
    const pid_t pid = ::fork();
    if (pid == 0) {
        FILE* f = std::fopen(errFile.c_str(), "wb");
        if (!f) ::_exit(127);
        ::dup2(::fileno(f), 2);
        if (FILE* null = std::fopen("/dev/null", "wb")) ::dup2(::fileno(null), 1);
        std::vector<char*> argv{const_cast<char*>(FUZZLE_EXE)};
        // The pointers refer to the strings in `args`, which outlive the call; the null entry
        // after them marks the end of the list for execv.
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(FUZZLE_EXE, argv.data());
        ::_exit(127);
    }
    int rc = 0;
    ::waitpid(pid, &rc, 0);
    // Read only after waitpid has returned, when the child has finished writing.
    std::ifstream in(errFile, std::ios::binary);
    err.assign(std::istreambuf_iterator<char>(in), {});
    std::filesystem::remove(errFile);
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

size_t Occurrences(const std::string& text, const std::string& part) {
    size_t n = 0;
    // Moving on by one character also counts overlapping matches: "aa" occurs twice in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// A level that fails while it is built says so in one line, not once logged and once again
// from the command line.
TEST(Fuzzle, ALevelThatFailsToBuildIsReportedOnce) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("fuzzle_app_bad_level_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string level = (dir / "broken.tmj").string();
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // game opens it. Object 1 is an ordinary hero; only object 2 names a template that does not
    // exist, and the error has to point at it.
    std::ofstream(level) << R"({"type": "map", "orientation": "orthogonal", "width": 2, "height": 2,
        "tilewidth": 16, "tileheight": 16, "layers": [{"type": "objectgroup", "name": "things",
        "objects": [{"id": 1, "name": "Hero", "type": "Player", "x": 8, "y": 8},
                    {"id": 2, "name": "Odd", "type": "Prefabs/No Such Template", "x": 8, "y": 8}]}]})";
    std::string err;
    EXPECT_EQ(RunFuzzleCapturing({"--headless", "--level", level, "--frames", "1", "--data-dir",
                                  (dir / "data").string()},
                                 err),
              1);
    EXPECT_NE(err.find("Prefabs/No Such Template.json: cannot open"), std::string::npos) << err;
    // Exactly one: 0 would mean the place of the fault is not given, 2 that it is reported twice.
    EXPECT_EQ(Occurrences(err, "broken.tmj: layer \"things\" object 2"), 1u) << err;
    std::filesystem::remove_all(dir);
}

// Names typed on the command line come back escaped and cut: no terminal codes, no 100 KB line.
TEST(Fuzzle, AnUnknownSceneNameIsShownEscapedAndCut) {
    // Holds a code that clears a terminal and one that sets its title. They reach the game as raw
    // bytes because no shell handles the arguments.
    std::string name = "Evil\x1b[2J\x1b]0;owned\x07";
    name += std::string(100000, 'x');
    std::string err;
    EXPECT_EQ(RunFuzzleCapturing({"--headless", "--scene", name, "--frames", "1"}, err), 2);
    // The doubled backslashes stand for single ones in the output: the escape byte must appear as
    // the four characters \x1B.
    EXPECT_NE(err.find("fuzzle: no scene named \"Evil\\x1B[2J\\x1B]0;owned\\x07xx"),
              std::string::npos)
        << err.substr(0, 300);
    EXPECT_EQ(err.find('\x1b'), std::string::npos);
    EXPECT_EQ(err.find('\x07'), std::string::npos);
    // The name alone is over 100000 characters, so this passes only if it was cut; the single
    // newline below is the end of the one line.
    EXPECT_LT(err.size(), 1000u);
    EXPECT_EQ(Occurrences(err, "\n"), 1u) << err.substr(0, 300);
}

}  // namespace
