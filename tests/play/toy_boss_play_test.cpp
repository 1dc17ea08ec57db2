// The toy-factory fight played by its scripts: the encounter leads into the fight, where each lift
// the script lowers onto the running robot is held up, and the hero walking onto it crushes the
// robot, four times; the run is won by the load of the toy fight's own defeat scene. Without
// clicks the robot is never hurt. Small fixture stages show the barrel's and the saws' kills.
#include <algorithm>

#include "bosses/city/enemy_barrel.h"
#include "core/manager/game_manager.h"
#include "bosses/shaft/rising_buzz_saws.h"
#include "bosses/toy/boss_toy.h"
#include "bosses/toy/platform_cush_boss.h"
#include "engine/platform/log.h"
#include "play_fixture.h"

namespace play_test {
namespace {

constexpr int kFrames = 60 * 160;

TEST_F(PlayTest, TheToyEncounterLeadsIntoFourCrushesAndTheToyDefeatScene) {
    engine::LogCapture log;
    std::string error;
    const std::string level = "toy/toy_encounter.tmj";
    ASSERT_TRUE(game_level::Start(LevelPath(level), SolutionOf(level), error)) << error;
    int hitsSeen = 4;
    int brokenLifts = 0;
    bool heldBeforeCrush = false;
    ASSERT_TRUE(game_level::RunUntil(false, [&] {
        BossToy* b = engine::FindObjectOfType<BossToy>();
        if (!b || engine::SceneManager::Current().GetActiveScene().name != "toy/toy_boss") return;
        hitsSeen = std::min(hitsSeen, b->hits);
        if (b->state == "crush" && b->holdingWall) heldBeforeCrush = true;
        int broken = 0;
        for (PlatformCushBoss* p : engine::World::Current().FindObjectsOfType<PlatformCushBoss>())
            broken += p->broken ? 1 : 0;
        brokenLifts = std::max(brokenLifts, broken);
    }, kFrames));
    EXPECT_EQ(hitsSeen, 0);
    EXPECT_EQ(brokenLifts, 4) << "each lift crushes once and stays broken";
    EXPECT_TRUE(heldBeforeCrush) << "a crush comes from a lift the robot holds";
    const std::vector<std::string> loaded = session().scenesLoaded();
    ASSERT_EQ(loaded.size(), 3u);
    EXPECT_EQ(loaded[1], "toy/toy_boss");
    EXPECT_EQ(loaded[2], "Boss4Defeat");
    EXPECT_FALSE(session().died());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(PlayTest, WithoutClicksTheToyBossIsNeverHurt) {
    std::string error;
    ASSERT_TRUE(game_level::Start(LevelPath("toy/toy_boss.tmj"), "", error)) << error;
    int hitsSeen = 4;
    game_level::RunUntil(false, [&] {
        if (BossToy* b = engine::FindObjectOfType<BossToy>()) hitsSeen = std::min(hitsSeen, b->hits);
    }, 60 * 40);
    EXPECT_EQ(hitsSeen, 4);
    EXPECT_FALSE(session().won());
}

std::string FixtureLevel(const std::string& name) {
    return std::string(FZ_SOURCE_DIR) + "/tests/fixtures/levels/" + name;
}

// A thrown barrel and the rising saws kill the hero like any enemy or hazard, and the retry
// builds the stage anew: the barrel back where it started, the saws back at the bottom.
TEST_F(PlayTest, ABarrelAndTheRisingSawsKillTheHeroAndTheRetryRebuildsTheStage) {
    struct {
        const char* level;
        bool barrel;
    } rows[] = {{"barrel_hit.tmj", true}, {"saw_rise.tmj", false}};
    for (const auto& r : rows) {
        Fresh();
        std::string error;
        ASSERT_TRUE(game_level::Start(FixtureLevel(r.level), "", error)) << error;
        GameManager::Instance->easyMode = false;
        float startY = 0, startX = 0;
        if (r.barrel) {
            startX = engine::FindObjectOfType<EnemyBarrel>()->transform().position().x;
        } else {
            startY = engine::FindObjectOfType<RisingBuzzSaws>()->transform().position().y;
        }
        ASSERT_TRUE(game_level::RunUntil(true, [] {}, 60 * 30)) << r.level;
        EXPECT_TRUE(session().died()) << r.level;
        for (int i = 0; i < 60 * 8 && session().retries() == 0; ++i) rt().Step();
        ASSERT_EQ(session().retries(), 1) << r.level;
        rt().Step();
        if (r.barrel) {
            EnemyBarrel* b = engine::FindObjectOfType<EnemyBarrel>();
            ASSERT_NE(b, nullptr) << "the retry brings the barrel back";
            EXPECT_NEAR(b->transform().position().x, startX, 0.5f);
        } else {
            RisingBuzzSaws* s = engine::FindObjectOfType<RisingBuzzSaws>();
            ASSERT_NE(s, nullptr);
            EXPECT_NEAR(s->transform().position().y, startY, 0.5f) << "the saws start over";
        }
    }
}

}  // namespace
}  // namespace play_test
