// The treasure-cat game played from the map's hub with every game bought: a round in which the
// player clicks the cats, the end tally, and the score in the table and in the save file.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/manager/game_manager.h"
#include "core/manager_fixture.h"
#include "core/save/save_file.h"
#include "core/save/save_json.h"
#include "engine/object/world.h"
#include "engine/platform/files.h"
#include "frontend/minigame_hub/minigame_hub.h"
#include "frontend/minigame_hub/minigame_window.h"
#include "minigames/frame/minigame_entries.h"
#include "minigames/frame/minigame_menu.h"
#include "minigames/scores/minigame_scores.h"
#include "minigames/treasure/coin_game_manager.h"
#include "minigames/treasure/pirate_treasure.h"
#include "minigames/treasure/treasure_cat.h"
#include "play/scene_play.h"
#include "text/hud/number.h"

namespace {

// Plays one whole round of the game through the real scenes and checks that its score ends up the
// same in memory, in the table and on disk. The constructor writes a save from a JSON fixture into
// the data folder, which has to happen before the test loads the map. The test then goes from the
// hub to the window, the card, the menu and the game, clicking its way through the round. The
// expected total is built from what the test itself observes: counted hits, plus the points lying
// on the field.
class TreasurePlay : public ScenePlay {
  protected:
    TreasurePlay() {
        std::ifstream in("tests/fixtures/save/minigames_unlocked.json");
        std::stringstream text;
        text << in.rdbuf();
        GameSaveData::SaveSlots slots;
        // The checks here are EXPECT because gtest's ASSERT macros return from the function, which
        // a constructor does not allow.
        EXPECT_TRUE(save_json::Parse(text.str(), slots, error)) << error;
        EXPECT_TRUE(SaveFile::Write(engine::Files::DataFolder() / "gameData.dat", slots, &error))
            << error;
    }
    template <class T>
    static T* First() {
        return engine::World::Current().FindObjectOfType<T>();
    }
    // As a member it is built before the constructor's body runs, so it already exists when
    // gameData.dat is written.
    TempDataFolder data;
};

TEST_F(TreasurePlay, ClickedCatsScoreFiftyEachTheTallyAddsTheFieldAndTheScoreIsKept) {
    ASSERT_TRUE(rt.scenes().LoadSceneNow("World Select", error)) << error;
    rt.Run(5);
    First<MinigameSatellite>()->Click();
    MinigameWindow* window = MinigameWindow::Instance.get();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !window->windowAppearing; }, 300));
    MinigameCard* card = nullptr;
    for (const auto& c : window->games)
        if (c && c->gameNum == 0) card = c.get();
    ASSERT_NE(card, nullptr);
    ClickOn(*card);
    ASSERT_TRUE(RunUntil([&] { return Scene() == "Minigame A" && MinigameMenu::Instance; }, 300));
    rt.Run(60);
    MinigameMenu* menu = MinigameMenu::Instance.get();
    ASSERT_TRUE(RunUntil([&] { return menu->ClickOk() && !GameManager::Instance->levelTransitioning; },
                         300));
    ClickOn(*MinigameMenuPlay::Instance);
    CoinGameManager* game = CoinGameManager::Instance.get();
    // No frames are run between the click and this check, so the click itself has to start the
    // game.
    ASSERT_TRUE(game && game->gameStarted);

    // The round: click the first cat in reach that is not stunned, else an empty spot.
    int hits = 0;
    // Nothing else in the body advances the game, so the round moves on through the frames that
    // ClickAt runs.
    while (!game->gameEnd) {
        // With no cat in reach the click still goes out, at a height of 2.6, above the 2.3 limit
        // used for cats below.
        engine::Vector3 at{0, 2.6f, 0};
        for (const auto& c : game->cats) {
            const TreasureCat* cat = c.get();
            if (!cat || !cat->enabled() || cat->state == "hit") continue;
            const engine::Vector3 p = cat->transform().position();
            if (std::fabs(p.x) < 3.8f && p.y > -2.8f && p.y < 2.3f) {
                // Where it will be when the button goes down.
                const float step = cat->speed * game->gameSpeed * 4 / 60.f;
                at = {p.x + cat->moveDir.x * step * (cat->stopped ? 0 : 1),
                      p.y + cat->moveDir.y * step * (cat->stopped ? 0 : 1), 0};
                break;
            }
        }
        const int before = game->score;
        ClickAt(at);
        // One click may score more than once: a gain of 100 counts as two hits. A gain of 70 would
        // count as one and fail the remainder check below.
        if (game->score > before) hits += (game->score - before) / 50;
        EXPECT_EQ((game->score - before) % 50, 0);
    }
    // Without a hit the next check would compare 0 with 0 and prove nothing.
    ASSERT_GT(hits, 0);
    EXPECT_EQ(game->score, 50 * hits);

    // The tally counts what lies on the field, then the time display climbs back to 60.
    int onField = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            int sum = 0;
            for (const auto& t : MinigameTreasureList::Instance->treasure)
                if (t && !t->carriedBy) sum += t->points;
            // Keeps the largest sum seen, so treasure that leaves the field while the last gems
            // are still carried stays counted: sums of 50, 80 and 30 give 80.
            onField = std::max(onField, sum);
            bool carried = false;
            for (const auto& c : game->cats)
                if (c && c->enabled() && c->hasGem) carried = true;
            return !carried;
        },
        120));
    const int expected = 50 * hits + onField;
    std::vector<int> shown;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Samples are taken only while gameEnd holds and gameTime is above 0; gameEnd turning
            // false again ends the wait.
            if (game->gameEnd && game->gameTime > 0) shown.push_back(game->gameTimer->number);
            return !game->gameEnd;
        },
        60 * 20));
    // Also guards the loop and back() below, which need a filled list.
    ASSERT_GE(shown.size(), 30u);
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_GE(shown[i], shown[i - 1]);
    EXPECT_EQ(shown.back(), 60);
    MinigameScores* table = MinigameScores::Instance.get();
    ASSERT_TRUE(table);
    EXPECT_FALSE(table->hidden);
    EXPECT_EQ(table->scores[0], expected);

    GameSaveData::SaveSlots saved;
    // Reads the file back from disk, so a score kept only in memory would not pass.
    ASSERT_TRUE(SaveFile::ReadFile(engine::Files::DataFolder() / "gameData.dat", saved, error))
        << error;
    ASSERT_TRUE(saved.slots[0]);
    EXPECT_EQ(saved.slots[0]->miniGameScoresA[0], expected);
    for (const auto& line : log.lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

}  // namespace
