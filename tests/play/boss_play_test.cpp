// The first boss fight played by its scripts: the encounter level leads into the fight, won by
// the load of the defeat scene; the fight alone is won too; a hero run over by the boss retries
// into a fight rebuilt from its start; and from the world map the boss node leads through the
// fight and the defeat scene back to the map, the encounter booked.
#include <memory>

#include "bosses/first/boss_first.h"
#include "core/manager/game_manager.h"
#include "core/save/game_save_data.h"
#include "core/save/level_progress.h"
#include "engine/platform/log.h"
#include "frontend/worldmap/level.h"
#include "frontend/worldmap/level_cursor_interact.h"
#include "frontend/worldmap/level_list.h"
#include "frontend/worldmap/world.h"
#include "play/scene_play.h"
#include "play_fixture.h"

namespace play_test {
namespace {

constexpr int kFrames = 60 * 120;

std::string FixtureLevel(const std::string& name) {
    return std::string(FZ_SOURCE_DIR) + "/tests/fixtures/levels/" + name;
}

std::string ActiveScene() {
    return engine::SceneManager::Current().GetActiveScene().name;
}

TEST_F(PlayTest, TheEncounterLeadsIntoTheFightWhoseDefeatEndsOnTheWorldMap) {
    engine::LogCapture log;
    std::string error;
    const std::string level = "bosses/first_encounter.tmj";
    ASSERT_TRUE(game_level::Start(LevelPath(level), SolutionOf(level), error)) << error;
    int hitsSeen = 3;
    ASSERT_TRUE(game_level::RunUntil(false, [&] {
        if (BossFirst* b = engine::FindObjectOfType<BossFirst>(); b && ActiveScene() == "bosses/first_boss")
            hitsSeen = std::min(hitsSeen, b->hits);
    }, kFrames));
    EXPECT_EQ(hitsSeen, 0) << "won by three stomps";
    EXPECT_EQ(session().retries(), 0);
    const std::vector<std::string> loaded = session().scenesLoaded();
    ASSERT_EQ(loaded.size(), 3u);
    EXPECT_EQ(loaded[1], "bosses/first_boss");
    EXPECT_EQ(loaded[2], "Boss1Defeat") << "the win is the load of the defeat scene";
    EXPECT_EQ(session().Report()["wonByLoading"], "Boss1Defeat");
    // Played on its own the run ends there; from the map the defeat scene hands over to the map
    // (BossMapPlay).
    for (int i = 0; i < 60 * 5; ++i) rt().Step();
    EXPECT_EQ(ActiveScene(), "Boss1Defeat");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(PlayTest, TheFightAloneIsWonByItsScript) {
    std::string error;
    const std::string level = "bosses/first_boss.tmj";
    ASSERT_TRUE(game_level::Start(LevelPath(level), SolutionOf(level), error)) << error;
    ASSERT_TRUE(game_level::RunUntil(false, [] {}, kFrames));
    EXPECT_EQ(session().scenesLoaded().back(), "Boss1Defeat");
    EXPECT_FALSE(session().died());
}

TEST_F(PlayTest, TheBossRunsTheHeroOverAndTheRetryRebuildsTheFightAtThreeHits) {
    std::string error;
    ASSERT_TRUE(game_level::Start(FixtureLevel("boss_retry.tmj"), FixtureLevel("boss_retry.input"),
                                  error))
        << error;
    GameManager::Instance->easyMode = false;
    ASSERT_TRUE(game_level::RunUntil(true, [] {}, kFrames));
    ASSERT_TRUE(session().died());
    EXPECT_EQ(engine::FindObjectOfType<BossFirst>()->hits, 3);
    ASSERT_TRUE(game_level::RunUntil(false, [&] {
        BossFirst* b = engine::FindObjectOfType<BossFirst>();
        if (session().retries() == 1 && b && b->state == "fightintro 1") {
            EXPECT_EQ(b->hits, 3) << "the retried fight starts from its first hit";
        }
    }, kFrames));
    EXPECT_EQ(session().retries(), 1);
    EXPECT_EQ(session().scenesLoaded().back(), "Boss1Defeat");
}

}  // namespace
}  // namespace play_test


namespace {

class BossMapPlay : public ScenePlay {};

// A slot whose other Grassy Zone levels are completed opens the boss node; entered, the
// encounter leads into the fight, and won, the map comes back with the encounter booked.
TEST_F(BossMapPlay, TheBossNodeEntersTheFightAndTheWinComesBackBooked) {
    ASSERT_TRUE(rt.scenes().LoadSceneNow("World Select", error)) << error;
    rt.Run(5);
    GameManager* gm = GameManager::Instance.get();
    ASSERT_TRUE(gm && gm->gameData && gm->gameData->gameData && LevelList::Instance);
    World* grassy = LevelList::Instance->GetWorldByName("Grassy Zone");
    ASSERT_NE(grassy, nullptr);
    ASSERT_FALSE(grassy->levels.empty());
    EXPECT_TRUE(grassy->levels.back()->bossLevel) << "the boss node ends the world";
    // As the slot holds it once the level before the boss node was won: that node opened.
    for (const auto& l : grassy->levels) {
        auto record = std::make_shared<LevelProgress>();
        record->fileName = l->levelFileName;
        record->levelName = l->levelName;
        record->unlocked = true;
        record->completed = !l->bossLevel;
        gm->gameData->gameData->levelDictionary.Set(l->levelFileName, record);
    }
    gm->currentWorld = "Grassy Zone";
    ASSERT_TRUE(rt.scenes().LoadSceneNow("World Select", error)) << error;
    rt.Run(30);
    Level* node = LevelList::Instance->GetLevel("bosses/first_encounter");
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(node->bossLevel);
    EXPECT_TRUE(node->unlocked);
    EXPECT_FALSE(node->completed);
    ASSERT_TRUE(node->levelInteract);
    node->levelInteract->EnterLevel();

    ASSERT_TRUE(RunUntil([&] { return Scene() == "bosses/first_boss"; }, 60 * 40)) << Scene();
    ASSERT_TRUE(RunUntil([&] {
        BossFirst* b = engine::FindObjectOfType<BossFirst>();
        return b && b->state == "normal";
    }, 60 * 20));
    // The fight's solution, timed from the moment the boss sets off.
    const int f = rt.framesRun();
    std::string taps;
    for (auto [after, x] : {std::pair{22, 1145}, {292, 885}, {592, 1171}})
        taps += "frame " + std::to_string(f + after) + " touch began 0 " + std::to_string(x) +
                " 540\nframe " + std::to_string(f + after + 3) + " touch ended 0\n";
    Script(taps);
    ASSERT_TRUE(RunUntil([&] { return Scene() == "Boss1Defeat"; }, 60 * 40)) << Scene();
    ASSERT_TRUE(RunUntil([&] { return Scene() == "World Select" && !gm->levelTransitioning; },
                         60 * 20));
    rt.Run(30);
    Level* back = LevelList::Instance->GetLevel("bosses/first_encounter");
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->completed);
    std::shared_ptr<LevelProgress> saved = gm->gameData->GetLevelProgress("bosses/first_encounter");
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->completed);
    EXPECT_TRUE(saved->bigCoin);
    EXPECT_EQ(saved->coins, 1);
    EXPECT_EQ(saved->totalCoins, 1);
    EXPECT_FALSE(gm->gameData->GetLevelProgress("bosses/first_boss")) << "only the encounter is booked";
}

}  // namespace
