// The hero's decisions at gaps: the crouch pause, the jump and the landing, and the modes that
// skip the pause.
#include "hero_fixture.h"

namespace hero_test {
namespace {

// Ground up to x = 3, a gap to x = 4.5, ground again.
class GapTest : public HeroTest {
  protected:
    void SetUp() override {
        Box("Near", {-5, -1}, {3, 0});
        Box("Far", {4.5f, -1}, {12, 0});
    }
};

// The waits follow the chain stop-jump, crouch-jump, jump, land and walk, and each one starts
// where the last ended. The near ground ends at x 3, so the hero has to halt with its centre in
// the last half unit before the edge.
TEST_F(GapTest, TheHeroStopsAtAGapCrouchesJumpsAndLandsAcross) {
    Player* p = MakeHero({1, 0});
    ASSERT_TRUE(StepUntil([&] { return p->state == "stop-jump"; }));
    EXPECT_EQ(p->reasonForJump, "gap");
    float edge = Pos(*p).x;
    EXPECT_GT(edge, 2.5f);
    EXPECT_LT(edge, 3.0f);
    ASSERT_TRUE(StepUntil([&] { return p->state == "crouch-jump"; }));
    ASSERT_TRUE(StepUntil([&] { return p->state == "jump"; }));
    // It waited at the edge for the stop and crouch clips (the take-off frame moves it on).
    EXPECT_NEAR(Pos(*p).x, edge, 3.31f / 60 + 1e-3f);
    // Starts far above the ground so that the first height recorded replaces it. The condition
    // below doubles as a recorder of the lowest point of the flight, which shows that the hero
    // clears the far edge without dipping under y 0.
    float lowest = 10;
    ASSERT_TRUE(StepUntil([&] {
        lowest = std::min(lowest, Pos(*p).y);
        return p->state == "land";
    }));
    EXPECT_GT(Pos(*p).x, 4.5f);
    EXPECT_NEAR(Pos(*p).y, 0, 1e-4);
    EXPECT_GT(lowest, -1e-4);
    EXPECT_TRUE(p->collisions.below);
    ASSERT_TRUE(StepUntil([&] { return p->state == "walk"; }));
}

TEST_F(GapTest, WithACrouchTimeOfAThousandTheHeroJumpsOneFrameAfterTheGap) {
    MakeGameManager()->crouchTime = 1000;
    Player* p = MakeHero({1, 0});
    // A frame that ended in stop-jump would end this wait too, so finding crouch-jump right after
    // it proves that the stop state passed on within the same frame.
    ASSERT_TRUE(
        StepUntil([&] { return p->state != "walk" && p->state != "jump" && p->state != "land"; }));
    // The stop clip never plays, so the stop state hands over to the crouch at once.
    EXPECT_EQ(p->state, "crouch-jump");
    EXPECT_FALSE(p->IsPlaying(p->stop));
    rt.Step();
    EXPECT_EQ(p->state, "jump");
    EXPECT_GT(p->velocity.y, 0);
}

TEST_F(GapTest, InSpeedModeTheHeroJumpsInTheFrameItReachesTheGap) {
    Player* p = MakeHero({1, 0});
    rt.Run(12);
    ASSERT_EQ(p->state, "walk");
    p->speedMode = true;
    std::string before;
    ASSERT_TRUE(StepUntil([&] {
        before = p->state;
        p->speedMode = true;  // held every frame, as the placing controller does
        return p->state == "jump";
    }));
    EXPECT_GT(p->velocity.y, 0);
    EXPECT_GT(Pos(*p).x, 2.4f);
    EXPECT_LT(Pos(*p).x, 3.2f);
}

TEST_F(GapTest, AGapFilledDuringTheCrouchCancelsTheJump) {
    Player* p = MakeHero({1, 0});
    ASSERT_TRUE(StepUntil([&] { return p->state == "stop-jump"; }));
    // Closes the gap exactly, from 3 to 4.5 with its top at 0, while the hero is still stopping.
    // The 5-frame limit demands that the jump is dropped promptly, and getting past x 3.5 at
    // height 0 shows that the hero walks over the filler.
    Box("Filler", {3, -1}, {4.5f, 0});
    ASSERT_TRUE(StepUntil([&] { return p->state == "walk"; }, 5));
    rt.Run(60);
    EXPECT_GT(Pos(*p).x, 3.5f);
    EXPECT_NEAR(Pos(*p).y, 0, 1e-4);
}

TEST_F(HeroTest, AnUnknownStateLeavesTheHeroToGravity) {
    Box("Ground", {-5, -1}, {12, 0});
    Player* p = MakeHero({0, 2});
    // As a state this name has no behaviour of its own; the mode of that name is the separate
    // bossrunMode flag. Gravity alone moves the hero down the 2 units, and x stays exactly 0
    // because nothing adds walking speed.
    p->state = "bossrun";
    p->velocity = {0, 0};
    rt.Run(60);
    EXPECT_NEAR(Pos(*p).y, 0, 1e-4);
    EXPECT_EQ(p->state, "bossrun");
    EXPECT_EQ(Pos(*p).x, 0);
}

}  // namespace
}  // namespace hero_test

namespace hero_test {
namespace {

TEST_F(HeroTest, EachSpeedModeWalksAtItsFactorWithItsClip) {
    struct Case {
        const char* mode;
        float factor;
        // A pointer to member, because the table is built before the heroes exist; p->*c.clip
        // picks the clip from the hero of the current case.
        Player::Clip Player::*clip;
    };
    const Case cases[] = {
        {"normal", 1, &Player::walk},
        {"maze", 1.3f, &Player::walk},
        {"chili", 3.5f, &Player::chiliRun},
        {"bossrun", 1.5f, &Player::walk},
        {"speed", 1.75f, &Player::walkDetermined},
        {"finalBoss", 1.2f, &Player::walkDetermined},
        {"race", 2, &Player::walk},
    };
    Box("Ground", {-5, -1}, {40, 0});
    for (const Case& c : cases) {
        Player* p = MakeHero({0, 0});
        rt.Run(12);
        ASSERT_EQ(p->state, "walk") << c.mode;
        std::string m = c.mode;
        p->mazeMode = m == "maze";
        p->chili = m == "chili";
        p->bossrunMode = m == "bossrun";
        // The final boss needs both flags: speedMode alone gives 1.75, and finalBoss on top of it
        // lowers the factor to 1.2 with the same clip.
        p->speedMode = m == "speed" || m == "finalBoss";
        p->finalBoss = m == "finalBoss";
        p->raceMode = m == "race";
        rt.Step();
        EXPECT_NEAR(p->velocity.x, p->_walkSpeed * c.factor, 1e-4) << c.mode;
        EXPECT_TRUE(p->IsPlaying(p->*c.clip)) << c.mode;
        // The hero has to be gone before the next case, since a second one made while the first
        // lives is destroyed. The step lets the removal happen.
        engine::Destroy(&p->gameObject());
        rt.Step();
    }
}

TEST_F(HeroTest, ARaceModeHeroPushesAgainstAWallInsteadOfJumpingOrTurning) {
    Box("Ground", {-5, -1}, {40, 0});
    Box("Wall", {2, 0}, {3, 0.5f});
    Player* p = MakeHero({0, 0});
    p->raceMode = true;
    ASSERT_TRUE(StepUntil([&] { return p->state == "runstop"; }, 120));
    rt.Run(30);
    EXPECT_EQ(p->state, "runstop");
    EXPECT_EQ(p->facing, 1);
    // The speed stays at the full walking speed although the wall holds the body still, so
    // velocity alone does not tell whether the hero moves. Its centre rests at 2 - 0.25 = 1.75.
    EXPECT_FLOAT_EQ(p->velocity.x, p->walkSpeed);
    EXPECT_NEAR(Pos(*p).x, 2 - 0.25f, 1e-3);
}

}  // namespace
}  // namespace hero_test
