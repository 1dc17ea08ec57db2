// The block-and-marble game played from the map's hub with every game bought: pieces are taken
// out of marbles with clicks and dropped on the board, the fifth marble loses the round, and
// 4.5 s later table D and the save file hold the score; a second round abandoned mid-carry leaves
// the next one with an empty tube, no piece and 0.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/manager/game_manager.h"
#include "core/manager_fixture.h"
#include "core/save/save_file.h"
#include "core/save/save_json.h"
#include "engine/math/random.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/platform/files.h"
#include "frontend/minigame_hub/minigame_hub.h"
#include "frontend/minigame_hub/minigame_window.h"
#include "minigames/blocks/block_library.h"
#include "minigames/blocks/tetris_block_group.h"
#include "minigames/blocks/tetris_marble.h"
#include "minigames/blocks/tetris_play_area.h"
#include "minigames/frame/minigame_entries.h"
#include "minigames/frame/minigame_menu.h"
#include "minigames/scores/minigame_scores.h"
#include "play/scene_play.h"
#include "text/hud/number.h"

namespace {

class BlocksPlay : public ScenePlay {
  protected:
    BlocksPlay() {
        std::ifstream in("tests/fixtures/save/minigames_unlocked.json");
        std::stringstream text;
        text << in.rdbuf();
        GameSaveData::SaveSlots slots;
        EXPECT_TRUE(save_json::Parse(text.str(), slots, error)) << error;
        EXPECT_TRUE(SaveFile::Write(engine::Files::DataFolder() / "gameData.dat", slots, &error))
            << error;
    }

    template <class T>
    static T* First() {
        return engine::World::Current().FindObjectOfType<T>();
    }

    void EnterFromTheHub() {
        ASSERT_TRUE(rt.scenes().LoadSceneNow("World Select", error)) << error;
        rt.Run(5);
        First<MinigameSatellite>()->Click();
        MinigameWindow* window = MinigameWindow::Instance.get();
        ASSERT_TRUE(RunUntil([&] { return !window->windowAppearing; }, 300));
        for (const auto& c : window->games)
            if (c && c->gameNum == 3) ClickOn(*c);
        ASSERT_TRUE(RunUntil([&] { return Scene() == "Minigame D" && BlockLibrary::Instance; }, 300));
        rt.Run(60);
    }

    void Play() {
        MinigameMenu* menu = MinigameMenu::Instance.get();
        const GameManager* gm = GameManager::Instance.get();
        ASSERT_TRUE(RunUntil(
            [&] { return menu->ClickOk() && !menu->hidden && !gm->levelTransitioning; }, 300));
        ClickOn(*MinigameMenuPlay::Instance);
        ASSERT_TRUE(BlockLibrary::Instance->gameStarted);
    }

    // Clicks the lowest marble once it rests, then drops its piece with a click on cell (x, y).
    void TakeAndDrop(int x, int y) {
        BlockLibrary& lib = *BlockLibrary::Instance;
        ASSERT_TRUE(RunUntil(
            [&] { return !lib.marbles.empty() && lib.marbles[0] && lib.marbles[0]->velocity == 0; },
            400));
        ClickOn(*lib.marbles[0]);
        ASSERT_TRUE(lib.activeGroup);
        const TetrisPlayArea& area = *TetrisPlayArea::Instance;
        const engine::Vector2 at = area.startPt + engine::Vector2{float(x), float(y)} * 0.5f;
        ClickAt({at.x, at.y, 0});
        rt.Run(2);
    }

    TempDataFolder data;
};

TEST_F(BlocksPlay, ARoundIsPlayedLostAndScoredThenAnAbandonedOneLeavesNothingBehind) {
    engine::Random::InitState(64);  // the same pieces every run
    EnterFromTheHub();
    Play();
    BlockLibrary& lib = *BlockLibrary::Instance;
    for (int k = 0; k < 4; ++k) TakeAndDrop(1 + 4 * (k % 2), 2 + 4 * (k / 2));
    EXPECT_FALSE(lib.placedBlocks.empty());
    ASSERT_TRUE(RunUntil([&] { return lib.gameOver; }, 60 * 40));
    const int points = lib.score->number;
    EXPECT_GT(points, 0);  // the drops broke something
    EXPECT_EQ(lib.marbles.size(), 5u);
    rt.Run(60 * 4);
    EXPECT_TRUE(lib.gameStarted);  // the caption still falls
    ASSERT_TRUE(RunUntil([&] { return !lib.gameStarted; }, 60));
    MinigameScores* table = MinigameScores::Instance.get();
    EXPECT_FALSE(table->hidden);
    EXPECT_EQ(table->scores[0], points);
    GameSaveData* save = GameManager::Instance->gameData.get();
    EXPECT_EQ(save->gameData->miniGameScoresD[0], points);
    GameSaveData::SaveSlots onDisk;
    ASSERT_TRUE(SaveFile::ReadFile(engine::Files::DataFolder() / "gameData.dat", onDisk, error))
        << error;
    ASSERT_TRUE(onDisk.slots[static_cast<size_t>(save->currentSlot)]);
    EXPECT_EQ(onDisk.slots[static_cast<size_t>(save->currentSlot)]->miniGameScoresD[0], points);

    // The table closed, a second round: a piece in the hand when the round is ended.
    rt.Run(30);
    ClickAt({0, -3, 0});
    Play();
    ASSERT_TRUE(RunUntil([&] { return !lib.marbles.empty() && lib.marbles[0]->velocity == 0; }, 400));
    ClickOn(*lib.marbles[0]);
    engine::Ref<TetrisBlockGroup> held(lib.activeGroup);
    ASSERT_TRUE(held);
    const int f = rt.framesRun();
    Script("frame " + std::to_string(f + 1) + " key down Escape\nframe " + std::to_string(f + 2) +
           " key up Escape\n");
    rt.Run(20);
    ASSERT_TRUE(GameManager::Instance->pause);
    ClickOn(*First<MenuItemEndMinigame>());
    ASSERT_TRUE(RunUntil([&] { return !lib.gameStarted; }, 30));
    EXPECT_FALSE(held);
    Play();
    EXPECT_TRUE(lib.marbles.empty());
    EXPECT_FALSE(lib.activeGroup);
    EXPECT_EQ(lib.score->number, 0);
    EXPECT_TRUE(lib.placedBlocks.empty());
    for (const auto& line : log.lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

}  // namespace
