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
    Box("Filler", {3, -1}, {4.5f, 0});
    ASSERT_TRUE(StepUntil([&] { return p->state == "walk"; }, 5));
    rt.Run(60);
    EXPECT_GT(Pos(*p).x, 3.5f);
    EXPECT_NEAR(Pos(*p).y, 0, 1e-4);
}

TEST_F(HeroTest, AnUnknownStateLeavesTheHeroToGravity) {
    Box("Ground", {-5, -1}, {12, 0});
    Player* p = MakeHero({0, 2});
    p->state = "bossrun";
    p->velocity = {0, 0};
    rt.Run(60);
    EXPECT_NEAR(Pos(*p).y, 0, 1e-4);
    EXPECT_EQ(p->state, "bossrun");
    EXPECT_EQ(Pos(*p).x, 0);
}

}  // namespace
}  // namespace hero_test
