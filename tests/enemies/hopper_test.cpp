// The hoppers: the spring jack's bounce and its stomp, the beach ball's arc, and the blue star
// that keeps real time and kills by its own overlap.
#include "enemies/hoppers/hoppers.h"
#include "enemy_world.h"
#include "engine/platform/log.h"
#include "engine/time/time.h"

namespace enemy_test {
namespace {

// Checks how the spring jack, the beach ball and the jumping stars move over time and what their
// contact does to the hero. The fixture puts him at x -3 on flat ground, held still, so that
// enemies placed at larger x have him on their left. Each test wakes its enemies with a few frames
// before it measures, and the tests with slowed or stopped time change the global time scale.
// TearDown restores that scale even when a failed ASSERT leaves a test early.
class HopperTest : public EnemyWorld {
  protected:
    void SetUp() override {
        StartServices();
        Ground({-30, -1}, {30, 0});
        hero = MakeHero({-3, 0});
        hero->state = "fullstopped";
    }
    void TearDown() override { engine::Time::timeScale = 1; }
    Player* hero = nullptr;
};

TEST_F(HopperTest, TheJackBouncesOnItsSecondGroundedFrameOnTheSpotFacingTheHero) {
    auto* j = MakeEnemy<EnemySpringJack>({1, 0});
    j->activeImmediatly = true;
    j->facing = 1;
    rt.Step();  // wakes
    int frames = FramesUntil([&] { return j->onGrond; }, 10);
    ASSERT_GT(frames, 0) << "its first grounded frame";
    EXPECT_NEAR(j->transform().position().y, 0, 1e-3);
    EXPECT_LT(j->facing, 0);  // the hero is to its left
    rt.Step();
    EXPECT_FALSE(j->onGrond);
    EXPECT_GT(j->transform().position().y, 0);
    // A push sideways in mid-air must be undone by the next frame: the jack holds its x at 1
    // rather than merely having no sideways speed.
    j->transform().SetPosition({1.4f, j->transform().position().y, 0});
    rt.Step();
    EXPECT_FLOAT_EQ(j->transform().position().x, 1);
}

TEST_F(HopperTest, OnlyTheHerosAcceptedStompScalesHisBounce) {
    struct Case {
        const char* name;
        bool byHero, alreadyDead;
        float expected;
    };
    const Case cases[] = {
        {"stomped by the hero", true, false, 1.5f * 4},
        {"crushed by a platform", false, false, 4},
        {"already dead", true, true, 4},
    };
    engine::GameObject* platform = engine::GameObject::Create("Platform");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* j = MakeEnemy<EnemySpringJack>({1, 0});
        j->squishVerticalJumpHeightMultiplier = 1.5f;
        rt.Step();
        j->dead = c.alreadyDead;
        // The same starting speed in every case makes the factor visible: an accepted stomp gives
        // 1.5 * 4 = 6, a refused one leaves 4.
        hero->velocity.y = 4;
        j->Squish(c.byHero ? &hero->transform() : &platform->transform());
        EXPECT_FLOAT_EQ(hero->velocity.y, c.expected);
        engine::Destroy(&j->gameObject());
        // One step lets the destruction take effect before the next jack appears on the same spot.
        rt.Step();
    }
}

TEST_F(HopperTest, TheBeachBallPeaksAt1166AboveTheGroundEveryEightTenths) {
    auto* b = MakeEnemy<EnemyBeachball>({0, 0});
    b->activeImmediatly = true;
    rt.Run(3);
    std::vector<int> takeOffs;
    float top = 0;
    float lastY = 0;
    for (int i = 0; i < 200; ++i) {
        rt.Step();
        float y = b->transform().position().y;
        top = std::max(top, y);
        // A take-off is the frame in which the height crosses 0.001 upward, so resting frames on
        // the ground are not counted.
        if (lastY < 1e-3f && y > 1e-3f) takeOffs.push_back(i);
        lastY = y;
    }
    // The frame steps overshoot the smooth arc's top by half a frame's rise (5.83 / 120).
    EXPECT_NEAR(top, 1.166f + 5.83f / 120, 0.01f);
    ASSERT_GE(takeOffs.size(), 3u);
    // One hop of 0.8 s is 48 frames, so 200 frames hold at least three take-offs. An even arc
    // 1.166 high and 0.8 s long starts at 4 * 1.166 / 0.8 = 5.83, the speed used in the check on
    // the top.
    EXPECT_NEAR((takeOffs[2] - takeOffs[1]) / 60.0f, 0.8f, 0.04f);
    EXPECT_LT(b->facing, 0);  // never turns
}

TEST_F(HopperTest, TheBlueStarKeepsFullSpeedUnderSlowedTimeTheOtherSlowsDown) {
    auto* blue = MakeEnemy<EnemyJumpingStar>({5, 0});
    blue->blueStar = true;
    auto* plain = MakeEnemy<EnemyJumpingStar>({10, 0});
    for (EnemyJumpingStar* s : {blue, plain}) s->activeImmediatly = true;
    rt.Run(2);  // both jump left in their first active frame
    engine::Time::timeScale = 0.25f;
    float b0 = blue->transform().position().x, p0 = plain->transform().position().x;
    rt.Run(30);
    // Thirty frames are half a second of real time: at 1 unit per second the blue star covers 0.5,
    // while the plain one at a quarter speed covers 0.125.
    EXPECT_NEAR(b0 - blue->transform().position().x, 0.5f, 0.05f);
    EXPECT_NEAR(p0 - plain->transform().position().x, 0.125f, 0.03f);
}

TEST_F(HopperTest, ABlueStarKillsByOverlapWhileTimeStandsStillButNotOnceDead) {
    struct Case {
        const char* name;
        bool blue, dead;
        bool kills;
    };
    const Case cases[] = {
        {"blue, time stopped", true, false, true},
        {"blue, stomped", true, true, false},
        {"plain star", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Revives the hero after a case that killed him; the still state is set again afterwards
        // because the check below compares it with "death".
        hero->StartLevel();
        hero->state = "fullstopped";
        // Keeps the contact rules out of it: only the star's own overlap test can kill him.
        hero->invincible = true;
        float heroX = hero->transform().position().x;
        auto* s = MakeEnemy<EnemyJumpingStar>({heroX + 3, 0});
        s->blueStar = c.blue;
        // The long pause keeps the star from jumping away from where the test puts it.
        s->initialPause = 100;
        rt.Step();
        if (c.dead) s->Squish(&hero->transform());
        s->transform().SetPosition({heroX, 0, 0});  // lands on him while time stands still
        engine::Time::timeScale = 0;
        engine::LogCapture log;
        rt.Step();
        EXPECT_EQ(hero->state == "death", c.kills);
        // The log line must come with the kill and be absent without it, which ties the death to
        // the star's own test.
        EXPECT_EQ(log.ContainsSubstring("player killed non-enemy: Enemy"), c.kills);
        engine::Time::timeScale = 1;
        engine::Destroy(&s->gameObject());
        rt.Step();
    }
}

}  // namespace
}  // namespace enemy_test
