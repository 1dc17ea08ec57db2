// What the tutorial level shows and leaves out, against a plain level: it opens without the HUD,
// which its first text brings back; its pause menu has no cheats entry; leaving it early gives
// the player's HUD and grid choices back. A message window's mask is on only while it shows.
#include <string>

#include "core/manager/game_manager.h"
#include "core/manager/game_platform.h"
#include "engine/input/input_system.h"
#include "engine/object/world.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_manager.h"
#include "frontend/cheats/cheat_entries.h"
#include "frontend/menus/cursor_selector.h"
#include "frontend/title/small_components.h"
#include "play_fixture.h"
#include "support/hero_helpers.h"
#include "text/game_message.h"
#include "text/hud.h"
#include "text/tutorial/tutorial_effects.h"

namespace play_test {
namespace {

constexpr const char* kTutorial = "tutorial/sign";
constexpr const char* kPlain = "slope_and_turn";

bool HudShown() {
    const HUD* hud = HUD::Instance.get();
    return hud && hud->transform().localPosition().y == 0;
}

bool HudHidden() {
    const HUD* hud = HUD::Instance.get();
    return hud && hud->transform().localPosition().y == 7;
}

class Visibility : public PlayTest {
  protected:
    void Start(const std::string& level, const std::string& script = "") {
        std::string error;
        ASSERT_TRUE(game_level::Start(LevelPath(level + ".tmj"), script, error)) << error;
        rt().Step();
        gm = GameManager::Instance.get();
        ASSERT_TRUE(gm);
    }
    // The way every change of level goes, as the map or a retry takes it; back when the level
    // is entered and the hero walks.
    void GoTo(const std::string& level) {
        gm->LoadLevel(level, false, false, 0, false, 1);
        test_support::StepUntil(rt(), [&] { return Scene() == level && !gm->levelTransitioning; });
        ASSERT_EQ(Scene(), level);
    }
    // Pause (Escape), three rows down to "Leave Level" and confirm (Space): on to the map.
    void LeaveByThePauseMenu() {
        const int f = rt().framesRun();
        auto at = [&](int d, const char* line) {
            return "frame " + std::to_string(f + d) + " " + line + "\n";
        };
        std::string error;
        ASSERT_TRUE(rt().GetSystem<engine::InputSystem>().UseScriptText(
            at(2, "key down Escape") + at(4, "key up Escape") + at(10, "key down Down") +
                at(12, "key up Down") + at(16, "key down Down") + at(18, "key up Down") +
                at(22, "key down Down") + at(24, "key up Down") + at(30, "key down Space") +
                at(32, "key up Space"),
            "leave", error))
            << error;
        test_support::StepUntil(rt(), [&] { return Scene() == "World Select"; });
        ASSERT_EQ(Scene(), "World Select");
    }
    static std::string Scene() { return engine::SceneManager::Current().GetActiveScene().name; }

    GameManager* gm = nullptr;
};

TEST_F(Visibility, TheTutorialOpensWithoutTheHudAndItsFirstTextBringsItBack) {
    Start(kTutorial);
    ASSERT_TRUE(engine::FindObjectOfType<AutoHideHud>());
    EXPECT_TRUE(gm->hideHud);
    EXPECT_TRUE(gm->showGrid);
    EXPECT_TRUE(HudHidden());
    // A message closing shows the HUD only when the setting allows it.
    HUD::Instance->Show();
    EXPECT_TRUE(HudHidden());
    int frames = 0;
    ASSERT_TRUE(game_level::RunUntil(
        false, [&] { ++frames; }, 4000));
    // The welcome text, one unit and a half ahead of the start, brought the HUD back long before
    // the win; once it is back, nothing hides it again.
    EXPECT_FALSE(gm->hideHud);
    EXPECT_TRUE(HudShown());
}

TEST_F(Visibility, APlainLevelKeepsItsHudAndTheTutorialsSwitches) {
    Start(kPlain);
    EXPECT_FALSE(engine::FindObjectOfType<AutoHideHud>());
    EXPECT_FALSE(gm->hideHud);
    EXPECT_TRUE(HudShown());
}

TEST_F(Visibility, LeavingTheTutorialEarlyGivesThePlayersHudAndGridChoicesBack) {
    Start(kPlain);
    gm->showGrid = false;  // the player's choice in the settings
    GoTo(kTutorial);
    EXPECT_TRUE(gm->hideHud);
    EXPECT_TRUE(gm->showGrid);
    EXPECT_TRUE(HudHidden());
    LeaveByThePauseMenu();  // before the first text
    EXPECT_FALSE(gm->hideHud);
    EXPECT_FALSE(gm->showGrid);
    GoTo(kPlain);
    EXPECT_TRUE(HudShown());

    // A player who hid the HUD himself (the debug entry) keeps it hidden after the tutorial.
    gm->hideHud = true;
    GoTo(kTutorial);
    LeaveByThePauseMenu();
    GoTo(kPlain);
    EXPECT_TRUE(gm->hideHud);
    EXPECT_TRUE(HudHidden());
}

// The pause menu as the keyboard opens it (Escape), in the tutorial and in a plain level.
TEST_F(Visibility, TheTutorialsPauseMenuLeavesOutTheCheatsEntry) {
    struct Case {
        const char* level;
        bool tutorial;
    };
    for (const Case c : {Case{kTutorial, true}, Case{kPlain, false}}) {
        SCOPED_TRACE(c.level);
        Fresh();
        const std::string path = ::testing::TempDir() + "visibility_pause.input";
        {
            FILE* f = std::fopen(path.c_str(), "w");
            ASSERT_NE(f, nullptr);
            std::fputs(
                "frame 0 window size 1920 1080\nframe 20 key down Escape\n"
                "frame 22 key up Escape\n",
                f);
            std::fclose(f);
        }
        Start(c.level, path);
        EXPECT_EQ(static_cast<bool>(TUTORIAL::Instance), c.tutorial);
        CursorSelector* menu = nullptr;
        for (int i = 0; i < 60 && !menu; ++i) {
            rt().Step();
            for (CursorSelector* s : engine::World::Current().FindObjectsOfType<CursorSelector>())
                if (s->gameObject().name == "Pause_Menu(Clone)") menu = s;
        }
        ASSERT_TRUE(menu) << "the pause menu did not open";
        rt().Step();
        // Release builds leave the cheats out of every level, and their pad stop with them.
        const bool cheatsShown = !c.tutorial && kDevelopmentBuild;
        EXPECT_EQ(menu->selectorLocs.size(), cheatsShown ? 6u : 5u);
        EXPECT_EQ(static_cast<bool>(engine::FindObjectOfType<MenuItemCheatMenu>()), cheatsShown);
    }
}

// A part that shifts instead: by demoAmount in the demo edition, by moveAmount otherwise, and
// not at all outside a tutorial.
TEST_F(Visibility, APartThatShiftsInATutorialTakesTheEditionsAmount) {
    struct Case {
        const char* level;
        bool demo;
        engine::Vector2 by;
    };
    for (const Case c : {Case{kTutorial, false, {1, -2}}, Case{kTutorial, true, {-3, 0.5f}},
                         Case{kPlain, false, {0, 0}}}) {
        SCOPED_TRACE(std::string(c.level) + (c.demo ? " demo" : ""));
        Fresh();
        Start(c.level);
        gm->demo = c.demo;
        engine::GameObject* part = engine::World::Current().CreateObject("part");
        part->transform().SetLocalPosition({2, 3, 10});
        auto* shift = part->AddComponent<RemoveOnTutorial>();
        shift->moveInstead = true;
        shift->moveAmount = {1, -2};
        shift->demoAmount = {-3, 0.5f};
        rt().Step();
        const engine::Vector3 p = part->transform().localPosition();
        EXPECT_FLOAT_EQ(p.x, 2 + c.by.x);
        EXPECT_FLOAT_EQ(p.y, 3 + c.by.y);
        EXPECT_FLOAT_EQ(p.z, 10);
        EXPECT_FALSE(part->destroyRequested());
        gm->demo = false;
    }
}

TEST_F(Visibility, AMessageWindowsMaskIsOnOnlyWhileItShows) {
    Start(kTutorial);
    GameMessage* message = engine::FindObjectOfType<GameMessage>();
    ASSERT_TRUE(message);
    engine::SpriteMask* mask = message->GetComponent<engine::SpriteMask>();
    ASSERT_TRUE(mask && message->messageBg);
    EXPECT_FALSE(message->messageBg->enabled());
    EXPECT_FALSE(mask->enabled()) << "a held window cuts nothing";
    bool openWithMask = false;
    engine::Ref<GameMessage> held = message;
    ASSERT_TRUE(game_level::RunUntil(
        false,
        [&] {
            if (held && held->messageOpen)
                openWithMask = openWithMask || (held->messageBg->enabled() && mask->enabled());
        },
        4000));
    EXPECT_TRUE(openWithMask);
}

}  // namespace
}  // namespace play_test
