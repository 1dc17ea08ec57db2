// The pause menu in a level played with the pad and with the keyboard: pause, open the
// settings, close them, and retry the level from the pause menu. The first press of the D-pad
// or an arrow takes the pointer from the mouse and moves one row.
#include <string>

#include "core/manager/game_manager.h"
#include "engine/object/world.h"
#include "play_fixture.h"

namespace play_test {
namespace {

bool Exists(const std::string& name) {
    for (engine::GameObject* go : engine::World::Current().objects())
        if (!go->isTemplate() && !go->destroyRequested() && go->name == name) return true;
    return false;
}

// Rows of the level's pause menu: Resume, Retry, Settings, Leave Level, Quit Game; of the
// settings: Privacy Policy, Back.
struct Device {
    const char* name;
    const char* pause;  // press and release lines, "%" for the frame
    const char* down;
    const char* confirm;
    const char* back;
};

std::string At(const char* lines, int frame) {
    std::string out, text = lines;
    for (size_t at; (at = text.find('%')) != std::string::npos;)
        text.replace(at, 1, std::to_string(frame)), frame += 2;
    return text;
}

TEST_F(PlayTest, ThePauseMenuOpensTheSettingsClosesThemAndRetriesTheLevel) {
    const Device devices[] = {
        {"pad", "frame % pad 0 button down Start\nframe % pad 0 button up Start\n",
         "frame % pad 0 button down DpadDown\nframe % pad 0 button up DpadDown\n",
         "frame % pad 0 button down A\nframe % pad 0 button up A\n",
         "frame % pad 0 button down B\nframe % pad 0 button up B\n"},
        {"keyboard", "frame % key down Escape\nframe % key up Escape\n",
         "frame % key down Down\nframe % key up Down\n",
         "frame % key down Return\nframe % key up Return\n",
         "frame % key down Escape\nframe % key up Escape\n"},
    };
    for (const Device& d : devices) {
        SCOPED_TRACE(d.name);
        Fresh();
        std::string script = "frame 0 window size 1920 1080\n" + At(d.pause, 60) + At(d.down, 90) +
                             At(d.down, 96) + At(d.confirm, 104) + At(d.back, 130) +
                             At(d.down, 160) + At(d.confirm, 168);
        const std::string path = ::testing::TempDir() + "pause_menu.input";
        {
            FILE* f = std::fopen(path.c_str(), "w");
            ASSERT_NE(f, nullptr);
            std::fputs(script.c_str(), f);
            std::fclose(f);
        }
        std::string error;
        ASSERT_TRUE(game_level::Start(LevelPath("flow/stuck_hint.tmj"), path, error)) << error;
        bool paused = false, settings = false, backInPause = false;
        for (int f = 0; f < 230; ++f) {
            rt().Step();
            paused = paused || Exists("Pause_Menu(Clone)");
            settings = settings || Exists("Settings_Menu(Clone)");
            backInPause = backInPause || (settings && Exists("Pause_Menu(Clone)"));
        }
        EXPECT_TRUE(paused);
        EXPECT_TRUE(settings);
        EXPECT_TRUE(backInPause);
        EXPECT_EQ(session().retries(), 1);
        EXPECT_FALSE(GameManager::Instance->pause);
        EXPECT_FALSE(Exists("Pause_Menu(Clone)"));
    }
}

}  // namespace
}  // namespace play_test
