// The minigames played as a player meets them, from the map's hub with every game bought: a click
// on a card enters its scene; the instructions (and the best scores) are opened and dismissed, a
// round is started, paused, ended from the pause menu, and the game is left for the map.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/manager/game_manager.h"
#include "core/manager_fixture.h"
#include "core/save/save_file.h"
#include "core/save/save_json.h"
#include "engine/object/world.h"
#include "engine/platform/files.h"
#include "frontend/minigame_hub/minigame_hub.h"
#include "frontend/minigame_hub/minigame_window.h"
#include "minigames/frame/minigame_entries.h"
#include "minigames/frame/minigame_instructions.h"
#include "minigames/frame/minigame_menu.h"
#include "minigames/blocks/block_library.h"
#include "minigames/scores/minigame_scores.h"
#include "minigames/surf/surf_game_manager.h"
#include "minigames/treasure/coin_game_manager.h"
#include "play/scene_play.h"

namespace {

class MinigamePlay : public ScenePlay {
  protected:
    MinigamePlay() {
        std::ifstream in("tests/fixtures/save/minigames_unlocked.json");
        std::stringstream text;
        text << in.rdbuf();
        GameSaveData::SaveSlots slots;
        std::string error;
        EXPECT_TRUE(save_json::Parse(text.str(), slots, error)) << error;
        EXPECT_TRUE(SaveFile::Write(engine::Files::DataFolder() / "gameData.dat", slots, &error))
            << error;
    }

    template <class T>
    static T* First() {
        return engine::World::Current().FindObjectOfType<T>();
    }

    // Clicks an entry of the open menu once its cool-down is over.
    void ClickEntry(engine::Component& entry) {
        MinigameMenu* menu = MinigameMenu::Instance.get();
        const GameManager* gm = GameManager::Instance.get();
        ASSERT_TRUE(RunUntil(
            [&] { return menu && menu->ClickOk() && !menu->hidden && !gm->levelTransitioning; },
            300));
        ClickOn(entry);
    }

    TempDataFolder data;
};

TEST_F(MinigamePlay, EachCardEntersItsGameWhichIsPlayedPausedEndedAndLeftForTheMap) {
    for (int k = 0; k < 4; ++k) {
        // The card game's round is played by its own test (card_game_play_test.cpp).
        if (k == 1) continue;
        const std::string scene = std::string("Minigame ") + "ABCD"[k];
        SCOPED_TRACE(scene);
        ASSERT_TRUE(rt.scenes().LoadSceneNow("World Select", error)) << error;
        rt.Run(5);
        auto* satellite = First<MinigameSatellite>();
        ASSERT_NE(satellite, nullptr);
        satellite->Click();
        MinigameWindow* window = MinigameWindow::Instance.get();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(RunUntil([&] { return !window->windowAppearing; }, 300));
        MinigameCard* card = nullptr;
        for (const auto& c : window->games)
            if (c && c->gameNum == k) card = c.get();
        ASSERT_NE(card, nullptr);
        ASSERT_TRUE(card->unlocked);
        // The name the map shows over the card is that of the game it opens.
        const char* names[] = {"Treasure Cat", "Card Match", "Surf", "Marble Blocks"};
        EXPECT_EQ(card->gameName, names[k]);
        ClickOn(*card);
        ASSERT_TRUE(RunUntil([&] { return Scene() == scene && MinigameMenu::Instance; }, 300));
        rt.Run(60);  // the transition in

        // The instructions, then (where there is one) the table, each dismissed by a click.
        MinigameInstructions* panel = First<MinigameInstructions>();
        ASSERT_NE(panel, nullptr);
        ClickEntry(*First<MinigameMenuInstructions>());
        EXPECT_FALSE(panel->hidden);
        rt.Run(15);
        ClickAt({0, -3, 0});
        EXPECT_TRUE(panel->hidden);
        if (MinigameMenuScores* scores = First<MinigameMenuScores>()) {
            ClickEntry(*scores);
            ASSERT_TRUE(MinigameScores::Instance);
            EXPECT_FALSE(MinigameScores::Instance->hidden);
            rt.Run(15);
            ClickAt({0, -3, 0});
            EXPECT_TRUE(MinigameScores::Instance->hidden);
        } else {
            EXPECT_FALSE(MinigameScores::Instance);
        }

        // A round, paused with Escape and ended from the pause menu.
        CoinGameManager* cats = First<CoinGameManager>();
        SurfGameManager* surf = First<SurfGameManager>();
        BlockLibrary* blocks = First<BlockLibrary>();  // the block game's own manager
        ASSERT_TRUE(cats || surf || blocks);
        auto running = [&] {
            return cats ? cats->gameStarted : surf ? surf->gameStarted : blocks->gameStarted;
        };
        ClickEntry(*MinigameMenuPlay::Instance);
        EXPECT_TRUE(running());
        const int f = rt.framesRun();
        Script("frame " + std::to_string(f + 1) + " key down Escape\nframe " +
               std::to_string(f + 2) + " key up Escape\n");
        rt.Run(20);
        GameManager* gm = GameManager::Instance.get();
        ASSERT_TRUE(gm->pause);
        MenuItemEndMinigame* end = First<MenuItemEndMinigame>();
        ASSERT_NE(end, nullptr);
        ClickOn(*end);
        ASSERT_TRUE(RunUntil([&] { return !gm->pause && !running(); }, 30));
        EXPECT_FALSE(MinigameMenu::Instance->hidden);

        // Leaving for the map.
        ClickEntry(*First<MinigameMenuExit>());
        ASSERT_TRUE(RunUntil([&] { return Scene() == "World Select"; }, 300));
        for (const auto& line : log.lines())
            EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
}

}  // namespace
