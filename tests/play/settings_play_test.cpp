// The settings as a player meets them: a first start with only the keyboard chooses a language
// on "Language Select" and reaches the ways-to-play screen, and a second start goes straight to
// the title; in a level the settings menu turns the music down and the stored preference keeps
// it after a restart.
#include <gtest/gtest.h>

#include <string>

#include "app/open_renderer.h"
#include "app/register_types.h"
#include "core/audio/audio_manager.h"
#include "core/manager/game_manager.h"
#include "core/manager_fixture.h"
#include "engine/input/input_system.h"
#include "engine/platform/preferences.h"
#include "engine/scene/runtime.h"
#include "play_fixture.h"

namespace {

std::string ActiveScene(engine::Runtime& rt) {
    return rt.scenes().GetActiveScene().name;
}

// A new run reading the stored preferences again (fuzzle saves them when it quits).
void Restart(const TempDataFolder& data) {
    engine::Preferences::Reset();
    engine::Preferences::UseFolder(data.path);
}

TEST(SettingsPlay, AFirstStartChoosesALanguageWithTheKeyboardAndTheNextGoesToTheTitle) {
    TempDataFolder data;
    {
        engine::Runtime rt;
        app::RegisterAllTypes();
        std::string error, ignored;
        app::OpenRenderer(true, false, ignored);
        ASSERT_TRUE(rt.GetSystem<engine::InputSystem>().UseScriptText(
            "frame 0 window size 1920 1080\n"
            "frame 100 key down Down\nframe 102 key up Down\n"   // Chinese
            "frame 106 key down Down\nframe 108 key up Down\n"   // ChineseSimple
            "frame 112 key down Up\nframe 114 key up Up\n"       // Chinese
            "frame 118 key down Up\nframe 120 key up Up\n"       // English
            "frame 124 key down Up\nframe 126 key up Up\n"       // wraps to Russian
            "frame 130 key down Up\nframe 132 key up Up\n"       // Polish
            "frame 140 key down Return\nframe 142 key up Return\n"
            "frame 420 key down Return\nframe 422 key up Return\n",  // leaves the ways to play
            "keys", error))
            << error;
        ASSERT_TRUE(rt.scenes().LoadSceneNow("Language Select", error)) << error;
        rt.Run(100);
        EXPECT_EQ(ActiveScene(rt), "Language Select");
        rt.Run(200);
        EXPECT_EQ(ActiveScene(rt), "Ways To Play");
        rt.Run(200);
        EXPECT_EQ(ActiveScene(rt), "Title Screen");
        EXPECT_EQ(GameManager::Instance->language, "Polish");
        EXPECT_EQ(engine::Preferences::GetString("language"), "Polish");
        EXPECT_EQ(engine::Preferences::GetInt("languageSelect"), 1);
        engine::Preferences::Save();
    }
    Restart(data);
    engine::Runtime rt;
    app::RegisterAllTypes();
    std::string error, ignored;
    app::OpenRenderer(true, false, ignored);
    ASSERT_TRUE(rt.scenes().LoadSceneNow("Language Select", error)) << error;
    rt.Run(120);
    EXPECT_EQ(ActiveScene(rt), "Title Screen");
    EXPECT_EQ(GameManager::Instance->language, "Polish");
}

TEST(SettingsPlay, TheSettingsMenuTurnsTheMusicDownAndTheStoreKeepsItAfterARestart) {
    TempDataFolder data;
    const std::string level = play_test::LevelPath("flow/stuck_hint.tmj");
    {
        engine::Runtime rt;
        const std::string path = ::testing::TempDir() + "settings_music.input";
        FILE* f = std::fopen(path.c_str(), "w");
        ASSERT_NE(f, nullptr);
        // Pause, two rows down to the settings, open them; the music row is the first.
        std::fputs(
            "frame 0 window size 1920 1080\n"
            "frame 60 pad 0 button down Start\nframe 62 pad 0 button up Start\n"
            "frame 80 pad 0 button down DpadDown\nframe 82 pad 0 button up DpadDown\n"
            "frame 86 pad 0 button down DpadDown\nframe 88 pad 0 button up DpadDown\n"
            "frame 94 pad 0 button down A\nframe 96 pad 0 button up A\n"
            "frame 110 pad 0 button down A\nframe 112 pad 0 button up A\n"
            "frame 130 pad 0 button down B\nframe 132 pad 0 button up B\n",
            f);
        std::fclose(f);
        std::string error;
        ASSERT_TRUE(game_level::Start(level, path, error)) << error;
        rt.Run(150);
        EXPECT_NEAR(GameManager::Instance->am->bmgVolue, 0.9f, 1e-5);
        EXPECT_NEAR(engine::Preferences::GetFloat("music vol", -1), 0.9f, 1e-5);
        engine::Preferences::Save();
    }
    Restart(data);
    engine::Runtime rt;
    std::string error;
    ASSERT_TRUE(game_level::Start(level, "", error)) << error;
    rt.Run(5);
    EXPECT_NEAR(GameManager::Instance->am->bmgVolue, 0.9f, 1e-5);
}

}  // namespace
