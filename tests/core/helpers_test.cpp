// The small scene helpers and the development log tools: effects that end themselves, the
// particle circle, real time for shaders while paused, and the log files under a temporary home
// folder's desktop.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "camera_world.h"
#include "core/helpers/debug_log.h"
#include "core/helpers/effect_cleanup.h"
#include "core/helpers/register_core_helper_types.h"
#include "core/helpers/scene_helpers.h"
#include "core/manager/game_platform.h"
#include "engine/anim/animation_curve.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"

namespace {

// The length of one simulated frame, handed to every rt.Step here, so a second of scene time takes
// about sixty steps.
constexpr float kFrame = 1.0f / 60;

struct HelperTest : ::testing::Test, CameraWorld {
    // The test scenes name their components as text, so the types are registered before any test
    // body loads a scene.
    HelperTest() { RegisterCoreHelperTypes(); }
    // Runs whole frames until their sum reaches the given time, so the last one may overshoot by a
    // fraction of a frame. Zero or less runs none.
    void Steps(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) rt.Step(kFrame);
    }
};

TEST_F(HelperTest, AFinishedSplashRemovesItself) {
    StartScene(CameraObject() + R"(, {"template": "Prefabs/Effects/Water_Splash",
                                      "name": "Splash"})");
    rt.Step(kFrame);
    // Checked first, because the null expected a second later would also come from a splash that
    // was never created.
    ASSERT_NE(FindObject("Splash"), nullptr);
    Steps(1);
    EXPECT_EQ(FindObject("Splash"), nullptr);
}

TEST_F(HelperTest, AParticleEffectGoesWhenItStopsOrItsTimeRunsOut) {
    struct Case {
        // JSON text pasted in as the fields of the DestroyFinishedParticle component.
        const char* fields;
        float after;
        bool remains;
    } cases[] = {
        {R"({})", 2, false},                          // the 1 s system has played out
        {R"({"dontDestroyOnStop": true})", 2, true},  // kept after it stops
        {R"({"destroyAfterTime": 2})", 1.5f, true},   // a long system, before its time
        {R"({"destroyAfterTime": 2})", 2.2f, false},  // and after it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fields) + " after " + std::to_string(c.after));
        // A case with destroyAfterTime gets a 30 s system, which cannot play out during the run,
        // so only the timer can remove it. The others emit for 0.5 s with particles living 0.5 s,
        // so they are done after 1 s, well before the look at 2 s.
        const bool longSystem = std::string(c.fields).find("destroyAfterTime") != std::string::npos;
        StartScene(CameraObject() + R"(, {"name": "FX", "components": [
            {"type": "ParticleSystem", "fields": {"duration": )" +
                   std::string(longSystem ? "30" : "0.5") + R"(, "looping": false,
             "startLifetime": 0.5}}, {"type": "DestroyFinishedParticle", "fields": )" +
                   c.fields + "}]}");
        Steps(c.after);
        EXPECT_EQ(FindObject("FX") != nullptr, c.remains);
        // In two cases the object is still there. Without this, the next case's FindObject("FX")
        // could meet the old one.
        rt.world().DestroyScene(rt.world().activeScene());
        rt.Step(kFrame);
    }
}

TEST_F(HelperTest, TheParticleCircleIsBuiltOnceWhenAsked) {
    StartScene(CameraObject() + R"(, {"name": "FX", "components": [{"type": "ParticleSystem"},
        {"type": "ParticleCurve", "fields": {"set": false}}]})");
    auto* ps = FindObject("FX")->GetComponent<engine::ParticleSystem>();
    auto* curve = FindObject("FX")->GetComponent<ParticleCurve>();
    rt.Step(kFrame);
    EXPECT_FALSE(ps->velocityOverLifetime.enabled);
    curve->set = true;
    rt.Step(kFrame);
    // The component clears the flag itself, so setting it is a request for one build.
    EXPECT_FALSE(curve->set);
    ASSERT_TRUE(ps->velocityOverLifetime.enabled);
    // With no start speed, the two velocity curves alone shape the path.
    EXPECT_EQ(ps->startSpeed.Evaluate(0, 0), 0);
    const auto& keys = ps->velocityOverLifetime.x.curveMax.keys();
    ASSERT_EQ(keys.size(), 20u);
    // Twenty keys with one at each end leave 19 gaps, so key 1 sits at 1/19, about 0.053.
    EXPECT_FLOAT_EQ(keys[1].time, 1.0f / 19);
    EXPECT_FLOAT_EQ(keys.back().time, 1);
    // Sine in x, cosine in y, ten times the amplitude: one circle per lifetime.
    EXPECT_NEAR(ps->velocityOverLifetime.x.Evaluate(0.25f, 0), 10, 0.2f);
    // Time 0 falls on a key, so the tolerance is tight. The x reading at 0.25 lies between the
    // keys at 4/19 and 5/19 and is allowed an interpolation error of 0.2.
    EXPECT_NEAR(ps->velocityOverLifetime.y.Evaluate(0, 0), 10, 1e-4);
}

TEST_F(HelperTest, ShadersGetRealTimeOnlyWhileThePauseHoldsTheGame) {
    StartScene(CameraObject() + R"(, {"name": "Glow", "components": [{"type": "SpriteRenderer"},
        {"type": "UnscaledShaderTime"}, {"type": "UnscaledTimeMeaterial"}]})");
    auto* sr = FindObject("Glow")->GetComponent<engine::SpriteRenderer>();
    // Slow motion is not a pause: at 0.3 the property must be as absent as at full speed.
    for (float scale : {1.0f, 0.3f}) {
        engine::Time::timeScale = scale;
        Steps(0.2f);
        // Tests that the property was never written, not that it is zero, so this loop has to come
        // before the pause.
        EXPECT_FALSE(sr->material().HasProperty("_AddedTime")) << scale;
    }
    EXPECT_NEAR(sr->material().GetFloat("_UnscaledTime"), engine::Time::unscaledTime, 1e-5);
    engine::Time::timeScale = 0;
    Steps(0.2f);
    EXPECT_NEAR(sr->material().GetFloat("_AddedTime"), engine::Time::unscaledTime, 1e-5);
    // The scale is static and outlives the test; left at 0 it would pause whatever runs next.
    engine::Time::timeScale = 1;
}

// The user's home, desktop and log folder for one test.
struct TempHome {
    // Create it before StartScene, so that log components starting with the scene already find the
    // temporary home.
    TempHome() {
        path = std::filesystem::temp_directory_path() /
               ("fuzzle-home-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left, since the tests count files.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        const char* h = std::getenv("HOME");
        const char* x = std::getenv("XDG_CONFIG_HOME");
        // Copied into strings before the setenv calls, which may invalidate the pointers from
        // getenv.
        oldHome = h ? h : "";
        oldConfig = x ? x : "";
        hadConfig = x != nullptr;
        setenv("HOME", path.c_str(), 1);
        // When set, this variable takes the place of HOME/.config and could lead a folder lookup
        // back to the real user's settings.
        unsetenv("XDG_CONFIG_HOME");
    }
    ~TempHome() {
        setenv("HOME", oldHome.c_str(), 1);
        if (hadConfig) setenv("XDG_CONFIG_HOME", oldConfig.c_str(), 1);
        // The error_code overload does not throw, and an exception leaving a destructor would end
        // the program.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path Logs() const { return path / "Desktop" / "YOUR_LOGS"; }
    std::vector<std::filesystem::path> Files() const {
        std::vector<std::filesystem::path> out;
        std::error_code ec;
        // A folder that does not exist sets ec and gives an empty range, so the result is an empty
        // list.
        for (const auto& e : std::filesystem::directory_iterator(Logs(), ec))
            out.push_back(e.path());
        return out;
    }
    static std::string Read(const std::filesystem::path& p) {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::filesystem::path path;
    std::string oldHome, oldConfig;
    bool hadConfig = false;
};

TEST_F(HelperTest, TheDebugLogKeepsTheTailOnScreenAndEveryLineInOneFilePerRun) {
    if (!kDevelopmentBuild) GTEST_SKIP() << "release builds keep no debug log";
    TempHome home;
    StartScene(CameraObject() +
               R"(, {"name": "Debug Log", "components": [{"type": "ShowDebugLog"}]})");
    auto* show = DebugStuff::ShowDebugLog::Instance.get();
    ASSERT_NE(show, nullptr);
    std::string all;
    // Sixty lines of 22 or 23 characters make 1370 in all, nearly twice the 700 kept on screen, so
    // the oldest must drop out.
    for (int i = 0; i < 60; ++i) {
        std::string line = "line " + std::to_string(i) + " of the test run";
        engine::Log::Info(line);
        all += line;
    }
    EXPECT_EQ(show->myLog.size(), 700u);
    EXPECT_NE(show->myLog.find("line 59 of the test run"), std::string::npos);
    EXPECT_EQ(show->myLog.find("line 0 "), std::string::npos);
    std::vector<std::filesystem::path> files = home.Files();
    ASSERT_EQ(files.size(), 1u);
    const std::string name = files[0].filename().string();
    EXPECT_EQ(name.rfind("log-", 0), 0u) << name;
    EXPECT_EQ(name.size(), std::string("log-1234.txt").size()) << name;
    const std::string text = TempHome::Read(files[0]);
    EXPECT_NE(text.find("line 0 of the test run --- \n"), std::string::npos);
    EXPECT_NE(text.find("line 59 of the test run --- \n"), std::string::npos);

    // Space shows and hides the overlay.
    ScriptText("frame 1 key down Space\nframe 2 key up Space\nframe 3 key down Space\n");
    EXPECT_TRUE(show->doShow);
    // Two steps reach the first key down; the next two pass the release and reach the second.
    rt.Step(kFrame);
    rt.Step(kFrame);
    EXPECT_FALSE(show->doShow);
    rt.Step(kFrame);
    rt.Step(kFrame);
    EXPECT_TRUE(show->doShow);

    // A copy in a later scene removes itself; the one file goes on.
    Load(R"({"objects": [{"name": "Second Log", "components": [{"type": "ShowDebugLog"}]}]})");
    rt.Step(kFrame);
    EXPECT_EQ(FindObject("Second Log"), nullptr);
    EXPECT_EQ(DebugStuff::ShowDebugLog::Instance.get(), show);
    engine::Log::Info("after the copy");
    EXPECT_EQ(home.Files().size(), 1u);
    // The first and last match coincide, so the line was not written twice.
    EXPECT_EQ(TempHome::Read(files[0]).find("after the copy"),
              TempHome::Read(files[0]).rfind("after the copy"));
}

TEST_F(HelperTest, TheLogFilesStopGrowingAtTheirCap) {
    if (!kDevelopmentBuild) GTEST_SKIP() << "release builds keep no debug log";
    TempHome home;
    StartScene(CameraObject() + R"(, {"name": "Logs", "components": [{"type": "LogAnywhere"}]})");
    const std::string big(300 * 1024, 'x');
    // Six lines of 300 KiB come to 1800 KiB, of which the file must keep at least 900 KiB and no
    // more than the cap.
    for (int i = 0; i < 6; ++i) engine::Log::Info(big);
    engine::Log::Info("small line");
    const std::filesystem::path file = home.Logs() / "my_happy_log.txt";
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_LE(std::filesystem::file_size(file), DebugStuff::LogFile::kMaxFileBytes);
    EXPECT_GE(std::filesystem::file_size(file), 3 * big.size());
}

TEST_F(HelperTest, ALogFolderThatCannotBeMadeIsIgnoredQuietly) {
    if (!kDevelopmentBuild) GTEST_SKIP() << "release builds keep no debug log";
    TempHome home;
    // A file where the desktop folder should be.
    std::ofstream(home.path / "Desktop") << "not a folder";
    StartScene(CameraObject() + R"(, {"name": "Logs", "components": [{"type": "LogAnywhere"},
                                                                    {"type": "ShowDebugLog"}]})");
    // Drops anything logged during start-up, so the count of one below shows that the failed file
    // write adds no message of its own.
    log.Clear();
    engine::Log::Info("one line");
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_NE(DebugStuff::ShowDebugLog::Instance->myLog.find("one line"), std::string::npos);
}

}  // namespace
