#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/app_options.h"
#include "app/register_types.h"
#include "core/links/links.h"
#include "engine/platform/log.h"
#include "engine/scene/runtime.h"

namespace {

TEST(AppOptions, ParsesTheCommandLine) {
    std::string err;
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
        EXPECT_LT(err.size(), 200u);
        EXPECT_EQ(err.find('\n'), std::string::npos);
    }
}

TEST(GameLinks, TheGameConnectsEveryLinkAndTheRunsEndEmptiesThem) {
    {
        engine::Runtime rt;
        app::RegisterAllTypes();
        EXPECT_EQ(Links::Unconnected(), std::vector<std::string>{});
        EXPECT_EQ(app::ReportUnconnectedLinks(), 0);
    }
    // A later run that registers only some folders sees what it connects, not this run's links.
    std::vector<std::string> left = Links::Unconnected();
    for (const char* link : {"hero", "tools", "text", "world map", "feedback"})
        EXPECT_NE(std::find(left.begin(), left.end(), link), left.end()) << link;
}

TEST(GameLinks, AnEmptyLinkIsReportedByName) {
    engine::Runtime rt;
    app::RegisterAllTypes();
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
    std::string cmd = std::string("\"") + FUZZLE_EXE + "\" " + args + " >/dev/null 2>&1";
    int rc = std::system(cmd.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

TEST(Fuzzle, RunsHeadlessAndWritesAReport) {
    auto dir = std::filesystem::temp_directory_path() / "fuzzle_app_test";
    std::filesystem::create_directories(dir);
    auto report = (dir / "r.json").string();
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
    auto dir =
        std::filesystem::temp_directory_path() / ("fuzzle_app_level_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string level = std::string(FZ_ASSETS_DIR) + "/levels/tools/block_step";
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
    EXPECT_EQ(RunFuzzle("--headless --bogus"), 2);
    EXPECT_EQ(RunFuzzle("--headless --scene NoSuchScene --frames 1"), 2);
    EXPECT_EQ(RunFuzzle("--headless --data-dir \"\" --frames 1"), 2);
    EXPECT_EQ(RunFuzzle("--headless --screenshot s.png:0 --frames 1"), 2);
    // An output that could never be written is refused before the run, not after it.
    EXPECT_EQ(RunFuzzle("--headless --scene Sandbox --screenshot /nonexistent/x.png --frames 1"),
              2);
    EXPECT_EQ(RunFuzzle("--headless --scene Sandbox --report /nonexistent/x.json --frames 1"), 2);
}

}  // namespace
