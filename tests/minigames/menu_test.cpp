// The shipped minigame frame: the start menu's cool-down and music, its content while paused, the
// instructions text, the pause menu's end entry (also when the pause menu closes during its
// wait), leaving for the map, and the touch gear.
#include <gtest/gtest.h>

#include <string>

#include "core/flow/level_transitions.h"
#include "core/touch/touch_settings_button.h"
#include "engine/time/time.h"
#include "frontend/menus/pause_entries.h"
#include "minigame_world.h"
#include "minigames/blocks/block_library.h"
#include "minigames/cards/card_game_manager.h"
#include "minigames/frame/minigame_entries.h"
#include "minigames/frame/minigame_instructions.h"
#include "minigames/frame/minigame_menu.h"
#include "minigames/scores/minigame_scores.h"
#include "minigames/scores/score_effects.h"
#include "minigames/surf/surf_game_manager.h"
#include "minigames/treasure/coin_game_manager.h"
#include "text/localized_text_database.h"
#include "text/writer/cutscene_text.h"

namespace {

// The pointers are looked up when the struct is built, so a world must be loaded before it. They
// are not looked up again and would go stale if another scene were loaded.
struct Frame {
    MinigameMenu* menu = MinigameMenu::Instance.get();
    MinigameMenuPlay* play = MinigameMenuPlay::Instance.get();
    CardGameManager* game = MinigameWorld::First<CardGameManager>();  // the card game's round
};

TEST(MinigameMenu, APressInsideTheCoolDownIsIgnoredAndOneAfterItStartsARoundInTheNextStep) {
    MinigameWorld w("Minigame B");
    Frame f;
    ASSERT_TRUE(f.menu && f.play && f.game);
    EXPECT_FALSE(f.menu->hidden);
    EXPECT_EQ(f.menu->transform().position(), (engine::Vector3{0, 0, 0}));
    f.menu->Hide();
    EXPECT_EQ(f.menu->transform().position(), (engine::Vector3{-15, 0, 0}));
    f.menu->Hide();  // hiding a hidden menu moves it no further
    EXPECT_EQ(f.menu->transform().position(), (engine::Vector3{-15, 0, 0}));
    // Showing the menu starts the cool-down anew, which puts the first click below inside it.
    f.menu->Show(false);
    w.Frames(5);  // 0.083 s of the 0.15 s cool-down
    f.play->ClickItem();
    EXPECT_FALSE(f.play->readyForPlay);
    EXPECT_FALSE(f.menu->hidden);
    // Ten frames in all are 0.167 s, just past the cool-down.
    w.Frames(5);
    f.play->ClickItem();
    EXPECT_TRUE(f.play->readyForPlay);
    EXPECT_TRUE(f.menu->hidden);
    // The click raises the flag and hides the menu, but the round begins when the manager sees the
    // flag in its own step.
    EXPECT_EQ(f.game->state, "menu");
    w.Frames(1);
    EXPECT_EQ(f.game->state != "menu", true);
    EXPECT_FALSE(f.play->readyForPlay);  // the manager took it
    // The hidden menu's entries take no press (the pad's pointer follows their rows): after the
    // round is abandoned no new one starts by itself.
    w.Frames(10);
    f.play->ClickItem();
    EXPECT_FALSE(f.play->readyForPlay);
    f.menu->endGameRequest = true;
    w.Frames(1);
    EXPECT_EQ(f.game->state, "menu");
    // The cool-down runs on game time: it stands still while the game is paused.
    f.menu->Show(false);
    engine::Time::timeScale = 0;
    // 20 frames would be 0.33 s, more than twice the cool-down, so a timer on real time would have
    // run out by now.
    w.Frames(20);
    EXPECT_FALSE(f.menu->ClickOk());
}

TEST(MinigameMenu, ShowingAShownMenuKeepsTheMusicAndContentIsOffWhilePaused) {
    MinigameWorld w("Minigame B");
    Frame f;
    ASSERT_TRUE(f.menu && f.game);
    EXPECT_EQ(w.Music(), f.menu->menuMusic.get());
    ASSERT_NE(w.Music(), nullptr);
    // Puts other music on while the menu is shown. If Show started the menu's music again, the
    // next check would find it.
    w.gm().am->PlayBMG(f.game->music, true, 1, false);
    f.menu->Show(true);  // already shown: nothing changes
    EXPECT_EQ(w.Music(), f.game->music.get());
    // Once the menu has been hidden, the same call counts as a real showing and brings its music
    // back.
    f.menu->Hide();
    f.menu->Show(true);
    EXPECT_EQ(w.Music(), f.menu->menuMusic.get());

    engine::GameObject* content = f.menu->content.get();
    ASSERT_NE(content, nullptr);
    w.gm().PauseGame(false, true);
    w.Frames(1);
    EXPECT_FALSE(content->activeSelf());
    EXPECT_NE(MinigameWorld::Find("Pause_Menu_Minigame(Clone)"), nullptr);
    w.gm().ResumeGame();
    // The content follows the pause state in the menu's own step, so each change needs a frame
    // before it can be seen.
    w.Frames(1);
    EXPECT_TRUE(content->activeSelf());
}

TEST(MinigameInstructions, TheTouchTextShowsWithTheMouseAndAReleaseAfterTheCoolDownDismisses) {
    MinigameWorld w("Minigame B");
    auto* panel = MinigameWorld::First<MinigameInstructions>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->key, "GameInstructionsB");
    EXPECT_TRUE(panel->hidden);
    // Makes clear that touch mode is off, so the touch text compared below is chosen without it.
    ASSERT_FALSE(w.gm().touchMode);
    const LocalizedTextDatabase& db = *panel->localizedTextDatabase;
    ASSERT_NE(db.GetText("GameInstructionsB_touch"), "");
    EXPECT_EQ(panel->instructionsText->text, db.GetText("GameInstructionsB_touch"));
    // A key without a touch text falls back to its own; a missing key leaves the panel empty.
    EXPECT_EQ(MinigameInstructions::InstructionText(db, "play"), db.GetText("play"));
    EXPECT_EQ(MinigameInstructions::InstructionText(db, "no such key"), "");

    auto* entry = MinigameWorld::First<MinigameMenuInstructions>();
    ASSERT_NE(entry, nullptr);
    entry->ClickItem();
    EXPECT_FALSE(panel->hidden);
    EXPECT_EQ(panel->transform().position(), (engine::Vector3{0, 0, 0}));
    EXPECT_TRUE(MinigameMenu::Instance->hidden);
    // Two presses of A: the first is released in frame 1, inside the cool-down, and the second in
    // frame 11, about 0.18 s in and past it. The panel reacts to the release, so the release
    // frames are what matter.
    w.Input(
        "frame 0 pad 0 button down A\nframe 1 pad 0 button up A\nframe 10 pad 0 button down A\n"
        "frame 11 pad 0 button up A\n");
    w.Frames(4);
    EXPECT_FALSE(panel->hidden);  // released inside 0.15 s
    // Brings the count to 14 frames, which takes in the second release.
    w.Frames(10);
    EXPECT_TRUE(panel->hidden);
    EXPECT_FALSE(MinigameMenu::Instance->hidden);
}

TEST(MinigameScoresEntry, InASceneWithoutATableTheEntryIsAbsentAndAStrayOneDoesNothing) {
    MinigameWorld w("Minigame B");
    EXPECT_EQ(MinigameWorld::First<MinigameMenuScores>(), nullptr);
    // The shipped scene has no such entry, so one is loaded by hand to click it where no score
    // table exists.
    auto roots = w.Load(R"({"objects": [{"name": "Scores", "components": [
        {"type": "BoxCollider2D"}, {"type": "MinigameMenuScores"}]}]})");
    w.Frames(1);
    auto* entry = roots[0]->GetComponent<MinigameMenuScores>();
    entry->ClickItem();
    // The instructions entry hides the menu when it opens its panel; with nothing to open, this
    // one must leave the menu in place.
    EXPECT_FALSE(MinigameMenu::Instance->hidden);
}

// The fixture gives each test a fresh world with the card game. PauseARound brings it to a paused
// round and hands back the end entry, which is null if the pause menu lacks one, so callers check
// it first.
class EndEntry : public ::testing::Test {
  protected:
    // A round running, then the pause menu open.
    MenuItemEndMinigame* PauseARound() {
        // Clears the cool-down that runs from the scene's load, so the click below counts at once.
        f.menu->noClickTimer = 0;
        f.play->ClickItem();
        w.Frames(1);
        EXPECT_EQ(f.game->state != "menu", true);
        w.gm().PauseGame(false, true);
        // Gives the new pause menu a step before its entry is looked up.
        w.Frames(1);
        return MinigameWorld::First<MenuItemEndMinigame>();
    }

    // Members are built in the order they are declared. The world has to stay above the Frame,
    // which looks up its pointers in the loaded scene.
    MinigameWorld w{"Minigame B"};
    Frame f;
};

TEST_F(EndEntry, EndsTheRound002SLaterWithTheMenuAndItsMusicBackAndTheSaveWritten) {
    MenuItemEndMinigame* end = PauseARound();
    ASSERT_NE(end, nullptr);
    // Nothing has been saved up to here, so the write found later comes from ending the round.
    ASSERT_FALSE(w.SaveWritten());
    end->ClickItem();
    end->ClickItem();  // a second click while it waits is ignored
    EXPECT_TRUE(w.gm().levelTransitioning);
    w.Frames(1);
    EXPECT_TRUE(w.gm().pause);  // 0.017 s of real time
    EXPECT_TRUE(f.menu->hidden);
    // The second frame makes 0.033 s, past the 0.02 s wait. The wait has to run on real time,
    // because the pause it is meant to end would otherwise hold it up.
    w.Frames(1);
    EXPECT_FALSE(w.gm().pause);
    EXPECT_FALSE(w.gm().levelTransitioning);
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_EQ(MinigameWorld::Find("Pause_Menu_Minigame(Clone)"), nullptr);
    EXPECT_FALSE(f.menu->hidden);
    EXPECT_EQ(w.Music(), f.menu->menuMusic.get());
    EXPECT_TRUE(w.SaveWritten());
    // The manager resets its round in its next step and starts none.
    EXPECT_TRUE(f.menu->endGameRequest || f.game->state == "menu");
    w.Frames(1);
    EXPECT_FALSE(f.menu->endGameRequest);
    EXPECT_EQ(f.game->state, "menu");
    EXPECT_FALSE(f.play->readyForPlay);
}

TEST_F(EndEntry, StartClosingThePauseMenuDuringTheWaitStillLetsTheMenusTakeInput) {
    MenuItemEndMinigame* end = PauseARound();
    ASSERT_NE(end, nullptr);
    end->ClickItem();
    w.Input("frame 0 pad 0 button down Start\nframe 1 pad 0 button up Start\n");
    // Three frames are 0.05 s, beyond the entry's wait. Its menu is closed before it could finish,
    // and levelTransitioning must still be released, or it would stay set after the menu is gone.
    w.Frames(3);
    EXPECT_FALSE(w.gm().pause);
    EXPECT_EQ(MinigameWorld::Find("Pause_Menu_Minigame(Clone)"), nullptr);
    EXPECT_FALSE(w.gm().levelTransitioning);
    // The round goes on, and the pause menu opens and works again.
    EXPECT_EQ(f.game->state != "menu", true);
    w.Input("frame 0 pad 0 button down Start\nframe 1 pad 0 button up Start\n");
    w.Frames(2);
    ASSERT_TRUE(w.gm().pause);
    // Looked up again because the first entry went away with its closed menu; the old pointer must
    // not be used.
    end = MinigameWorld::First<MenuItemEndMinigame>();
    ASSERT_NE(end, nullptr);
    end->ClickItem();
    w.Frames(3);
    EXPECT_FALSE(w.gm().pause);
    EXPECT_EQ(f.game->state, "menu");
}

TEST_F(EndEntry, BackFromTheSettingsIsTheMinigamePauseMenuAgain) {
    ASSERT_NE(PauseARound(), nullptr);
    // Replaces the pause menu with the settings, so coming back has to choose between the level's
    // pause menu and the minigame's.
    w.gm().SettingsMenu();
    w.Frames(2);
    auto* back = MinigameWorld::First<MenuItemExitSettings>();
    ASSERT_NE(back, nullptr);
    back->ClickItem();
    ASSERT_TRUE(w.gm().currentMenu);
    EXPECT_EQ(w.gm().currentMenu->name, "Pause_Menu_Minigame(Clone)");
    w.Frames(2);
    EXPECT_NE(MinigameWorld::First<MenuItemEndMinigame>(), nullptr);
}

TEST(MinigameExit, LeavesForTheMapPixelatedOrForTheDemoMapWithout) {
    for (bool demo : {false, true}) {
        SCOPED_TRACE(demo ? "demo" : "full game");
        MinigameWorld w("Minigame A");
        w.gm().demo = demo;
        // These three are given values that leaving must clear; at their defaults the checks after
        // the click would pass without anything being reset.
        w.gm().currentWorld = "Grassy Zone";
        w.gm().gameplayLevel = true;
        w.gm().tempEasyMode = true;
        auto* exit = MinigameWorld::First<MinigameMenuExit>();
        ASSERT_NE(exit, nullptr);
        MinigameMenu::Instance->noClickTimer = 0;
        exit->ClickItem();
        EXPECT_EQ(w.gm().currentWorld, "");
        EXPECT_FALSE(w.gm().gameplayLevel);
        EXPECT_FALSE(w.gm().tempEasyMode);
        w.Frames(2);
        ASSERT_TRUE(w.gm().transitions);
        EXPECT_TRUE(w.gm().transitions->fadeOut);
        EXPECT_EQ(w.gm().transitions->pixelate, !demo);
        const std::string map = demo ? "Demo World" : "World Select";
        // The fade takes time before the scene changes. The limit of 300 frames, 5 s, lets a
        // transition that never ends fail in the check below and not hang.
        for (int i = 0; i < 300 && w.Scene() != map; ++i) w.Frames(1);
        EXPECT_EQ(w.Scene(), map);
    }
}

TEST(TouchGear, InAMinigameItOpensTheMinigamePauseMenuAndElsewhereTheLevelsMenu) {
    MinigameWorld w("Minigame A");
    auto* gear = MinigameWorld::First<TouchSettingsButton>();
    ASSERT_NE(gear, nullptr);
    gear->ButtonDown();
    ASSERT_TRUE(w.gm().currentMenu);
    EXPECT_EQ(w.gm().currentMenu->name, "Pause_Menu_Minigame(Clone)");
    w.gm().ResumeGame();
    w.Frames(1);
    // Without a minigame menu the same gear opens the level's pause menu.
    engine::Destroy(&MinigameMenu::Instance->gameObject());
    // Destroy takes effect at the end of a step, so a frame passes before Instance is expected to
    // be empty. The gear chooses its menu by whether a minigame menu exists at the moment it is
    // pressed.
    w.Frames(1);
    EXPECT_FALSE(MinigameMenu::Instance);
    gear->ButtonDown();
    ASSERT_TRUE(w.gm().currentMenu);
    EXPECT_EQ(w.gm().currentMenu->name, "Pause_Menu(Clone)");
}

TEST(MinigameScenes, EveryClassOfTheFrameIsRegisteredAndEachSceneLoadsWithoutAnError) {
    for (const char* scene : {"Minigame A", "Minigame B", "Minigame C", "Minigame D"}) {
        SCOPED_TRACE(scene);
        MinigameWorld w(scene);
        // Half a second of play brings up errors from the first steps as well as those from
        // loading.
        w.Frames(30);
        // Compared with an empty list, not just tested for emptiness, so that a failure prints the
        // messages themselves.
        EXPECT_EQ(w.Errors(), std::vector<std::string>{});
        EXPECT_TRUE(MinigameMenu::Instance);
        EXPECT_TRUE(MinigameMenuPlay::Instance);
        EXPECT_NE(MinigameWorld::First<MinigameMenuExit>(), nullptr);
        // Each scene's own game.
        EXPECT_TRUE(MinigameWorld::First<CardGameManager>() ||
                    MinigameWorld::First<CoinGameManager>() ||
                    MinigameWorld::First<SurfGameManager>() ||
                    MinigameWorld::First<BlockLibrary>());
    }
}

}  // namespace
