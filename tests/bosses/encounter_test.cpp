// The encounter level: the hero walks into the trigger by himself, the boss plays its ship
// intro, the hero runs after it and drops into the pit, and the level is booked on the way to
// the boss scene.
#include "boss_world.h"
#include "core/camera/game_camera.h"
#include "core/flow/level_coins.h"
#include "core/flow/level_results.h"
#include "core/flow/level_transitions.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/platform/log.h"
#include "tools/placing/block_place_controller.h"

namespace boss_test {
namespace {

constexpr int kSecond = 60;

class EncounterTest : public BossWorld {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Start("first_encounter.tmj"));
        enc = Encounter();
        ASSERT_NE(enc, nullptr);
        ASSERT_NE(Boss(), nullptr);
        ASSERT_GT(StepUntil([&] { return !enc->state.empty(); }), 0) << "the hero never came";
    }
    EncounterBoss* enc = nullptr;
};

TEST_F(EncounterTest, TheIntroRunsOnItsClockAndASecondTouchChangesNothing) {
    EXPECT_EQ(enc->state, "start");
    EXPECT_TRUE(Hero().state == "fullstop" || Hero().state == "fullstopped") << Hero().state;
    ASSERT_TRUE(gm->tilePlacer);
    EXPECT_FALSE(gm->tilePlacer->enabled()) << "placing stays on during the encounter";
    EXPECT_TRUE(gm->tilePlacer->previewHidden);

    rt.Step();
    const float timer = enc->timer;
    enc->OnTriggerEnter2D(*Hero().collider2d);
    EXPECT_EQ(enc->state, "start");
    EXPECT_FLOAT_EQ(enc->timer, timer);

    // 0.3 s after the touch the boss starts its intro; 2 s later the hero runs after it.
    const int intro = StepUntil([] { return Boss()->state != "idle"; });
    EXPECT_NEAR(intro + 1, 0.3f * kSecond, 2);
    EXPECT_EQ(enc->state, "wait for boss intro");
    const int run = StepUntil([] { return Hero().bossrunMode; });
    EXPECT_NEAR(run, 2 * kSecond, 2);
    EXPECT_EQ(enc->state, "wait for player");

    // Four seconds on the camera locks at its own x and the track's height (the hero is held
    // on the ledge, so he does not leave for the fight before).
    GameCamera* cam = gm->cam.get();
    ASSERT_NE(cam, nullptr);
    EXPECT_FALSE(cam->lockCamera);
    float camX = 0;
    const int lock = StepUntil([&] {
        Hero().state = "fullstopped";
        if (!cam->lockCamera) camX = cam->transform().position().x;
        return cam->lockCamera;
    });
    EXPECT_NEAR(lock, 4 * kSecond, 2);
    EXPECT_EQ(enc->state, "wait for player");
    EXPECT_NEAR(cam->lockCameraPos.x, camX, 0.1f);
    EXPECT_FLOAT_EQ(cam->lockCameraPos.y, cam->GetPosOnTrack().y);
}

TEST_F(EncounterTest, TheDropBooksTheLevelAndLoadsTheBossSceneOnce) {
    engine::LogCapture log;
    const float bossY = enc->bossStartPos.y;
    ASSERT_GT(StepUntil([&] { return enc->state == "going to battle"; }), 0);
    EXPECT_LT(Hero().transform().position().y, bossY - 4.5f);
    EXPECT_FALSE(Hero().bossrunMode);
    EXPECT_EQ(log.CountEqual("loading battle"), 1);
    LevelResults* results = gm->levelResults.get();
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(results->flagForSave);
    EXPECT_EQ(results->totalCoins, 1);
    EXPECT_EQ(results->cointsFound, 1);
    EXPECT_TRUE(results->bigCoin);
    rt.Step();
    EXPECT_FALSE(LevelCoins::Instance) << "the coin registry is handed over and removed";

    // LoadLevel(boss scene, no pixelation out or in, 0.4 s pause, no get-ready, scale 1).
    LevelTransitions* fade = gm->transitions.get();
    ASSERT_NE(fade, nullptr);
    EXPECT_TRUE(gm->levelTransitioning);
    Steps(static_cast<int>(0.3f * kSecond));
    EXPECT_FALSE(fade->transitioning) << "the fade waits 0.4 s";
    Steps(static_cast<int>(0.2f * kSecond));
    EXPECT_TRUE(fade->transitioning);
    EXPECT_FALSE(fade->pixelate);
    ASSERT_GT(StepUntil([&] { return !gm->levelTransitioning; }), 0);
    EXPECT_EQ(rt.scenes().GetActiveScene().name, "bosses/first_boss");
    EXPECT_EQ(log.CountEqual("loading: {bosses/first_boss} preoloaded: {} False"), 1);
    EXPECT_FALSE(fade->pixelate) << "the boss scene fades in without pixelation";
    EXPECT_FALSE(log.ContainsSubstring("trying to play ganbare")) << "no get-ready banner";
}

TEST_F(EncounterTest, AHeroWhoNeverDropsLeavesForTheFightElevenSecondsAfterHeSetOff) {
    ASSERT_GT(StepUntil([&] { return enc->state == "wait for player"; }), 0);
    const int left = StepUntil([&] {
        // Held on the spot: he never drops below the boss's start.
        Hero().state = "fullstopped";
        return enc->state != "wait for player";
    });
    EXPECT_EQ(enc->state, "going to battle");
    EXPECT_NEAR(left, 11 * kSecond, 2);
    EXPECT_TRUE(gm->levelResults->flagForSave);
}

TEST_F(EncounterTest, AMissingBossSceneLogsOneErrorAndKeepsTheHeroHeld) {
    enc->bossLevelName = "bosses/no_such_fight";
    engine::LogCapture log;
    ASSERT_GT(StepUntil([&] { return enc->state != "wait for player" &&
                                     enc->state != "wait for boss intro" && enc->state != "start" &&
                                     enc->state != "boss intro"; }),
              0);
    Steps(3 * kSecond);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.ContainsSubstring("bosses/no_such_fight"));
    EXPECT_TRUE(Hero().state == "fullstop" || Hero().state == "fullstopped") << Hero().state;
    EXPECT_FALSE(gm->levelTransitioning) << "no fade into a black screen";
    EXPECT_FALSE(gm->blackout);
    EXPECT_FALSE(gm->levelResults->flagForSave) << "a fight that can't start books nothing";
}

}  // namespace
}  // namespace boss_test
