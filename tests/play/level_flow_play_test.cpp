// Levels played as the game plays them, through their LevelData: the stuck hint after standing
// still, the fall out of the level and the restart, the umbrella that carries the hero over a pit.
#include <string>

#include "core/flow/level_data.h"
#include "core/manager/game_manager.h"
#include "engine/object/world.h"
#include "play_fixture.h"

namespace play_test {
namespace {

constexpr int kMaxFrames = 60 * 60;

bool Exists(const std::string& name) {
    for (engine::GameObject* go : engine::World::Current().objects())
        if (!go->isTemplate() && !go->destroyRequested() && go->name == name) return true;
    return false;
}

void PlayWithSolution(const std::string& level) {
    std::string error;
    std::string base = level.substr(0, level.size() - 4);
    ASSERT_TRUE(game_level::Start(LevelPath(level), LevelPath(base + ".input"), error)) << error;
}

TEST_F(PlayTest, AHeroPacingInFrontOfAWallGetsTheStuckHintAfterFiveSecondsWithoutProgress) {
    ASSERT_NO_FATAL_FAILURE(PlayWithSolution("flow/stuck_hint.tmj"));
    // The last frame in which the hero came further right, and the frame the hint opened.
    float farthest = -1e9f;
    int lastProgress = -1, hintFrame = -1;
    ASSERT_TRUE(game_level::RunUntil(
        false,
        [&] {
            float x = hero().transform().position().x;
            if (hintFrame < 0 && x > farthest) {
                farthest = x;
                lastProgress = rt().framesRun();
            }
            if (hintFrame < 0 && Exists("GetStuckDialouge(Clone)")) hintFrame = rt().framesRun();
        },
        kMaxFrames))
        << "hint in frame " << hintFrame << ", last progress in frame " << lastProgress << " at "
        << farthest;
    ASSERT_GT(hintFrame, 0) << "no stuck hint";
    EXPECT_NEAR((hintFrame - lastProgress) / 60.0f, LevelData::Instance->showResetDialougeTime,
                0.1f)
        << "hint in frame " << hintFrame << ", last progress in frame " << lastProgress;
    EXPECT_TRUE(LevelData::Instance->resetDialougeShown);
}

// A snip at the wrong vine uses the only scissors; the crate stays out of reach and the hero
// paces between the wall and the map's left wall with nothing left to place.
TEST_F(PlayTest, AHeroPacingBetweenTwoWallsWithHisStockUsedUpGetsTheStuckHint) {
    const std::string script =
        std::string(FZ_SOURCE_DIR) + "/tests/fixtures/levels/vine_drop_miss.input";
    std::string error;
    ASSERT_TRUE(game_level::Start(LevelPath("tools/vine_drop.tmj"), script, error)) << error;
    int hintFrame = -1;
    game_level::RunUntil(
        false,
        [&] {
            if (hintFrame < 0 && Exists("GetStuckDialouge(Clone)")) hintFrame = rt().framesRun();
        },
        60 * 35);
    EXPECT_GT(hintFrame, 0) << "no stuck hint in 35 s";
    EXPECT_FALSE(session().won());
}

// A level without tools has no stuck hint: walking back to a goal behind the start is no
// standstill.
TEST_F(PlayTest, TheHeroWalkingBackToAGoalBehindHimGetsNoStuckHint) {
    std::string error;
    ASSERT_TRUE(game_level::Start(LevelPath("slope_and_turn.tmj"), "", error)) << error;
    bool hint = false;
    ASSERT_TRUE(game_level::RunUntil(
        false, [&] { hint = hint || Exists("GetStuckDialouge(Clone)"); }, kMaxFrames));
    EXPECT_FALSE(hint);
}

TEST_F(PlayTest, AHeroWhoFallsBelowTheLevelDiesAndTheLevelStartsAgain) {
    ASSERT_NO_FATAL_FAILURE(PlayWithSolution("flow/fall_out.tmj"));
    float lowest = 0;
    ASSERT_TRUE(game_level::RunUntil(
        false,
        [&] {
            if (!session().died()) lowest = std::min(lowest, hero().transform().position().y);
        },
        kMaxFrames));
    // No death zone in the gap: the fall-out line killed him, then the game's retry ran.
    EXPECT_TRUE(session().died());
    EXPECT_LT(lowest, LevelData::kPitDeathY);
    EXPECT_EQ(session().retries(), 1);
    EXPECT_TRUE(session().won());
}

TEST_F(PlayTest, APlacedUmbrellaCarriesTheHeroOverAPit) {
    ASSERT_NO_FATAL_FAILURE(PlayWithSolution("tools/umbrella_pit.tmj"));
    bool floated = false;
    ASSERT_TRUE(game_level::RunUntil(
        true, [&] { floated = floated || hero().umbrella; }, kMaxFrames));
    EXPECT_TRUE(floated) << "the hero never caught the umbrella";
    EXPECT_TRUE(session().won());
    EXPECT_FALSE(session().died());
}

}  // namespace
}  // namespace play_test
