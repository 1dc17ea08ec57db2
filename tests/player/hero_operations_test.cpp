// What level objects and tools do to the hero: guards and effects of its operations.
#include "hero_fixture.h"
#include "level/buttons/turn_around_button.h"

namespace hero_test {
namespace {

class OperationsTest : public HeroTest {
  protected:
    void SetUp() override {
        Box("Ground", {-5, -1}, {20, 0});
        p = MakeHero({0, 0});
        rt.Step();
    }
    Player* p = nullptr;
};

TEST_F(OperationsTest, GrabbingAnUmbrellaKicksAndClampsTheFall) {
    struct Case {
        float vy, expected;
    };
    // Rising at 1 keeps 1; falling at 3 gets the kick (to -1.25), then the clamp to -1 .. 2
    // holds it at -1, as it does at 5.
    for (const Case& c : {Case{1, 1}, Case{-3, -1}, Case{-5, -1}}) {
        p->LevelReset(false);
        p->velocity = {4, c.vy};
        p->Umbrella();
        EXPECT_FLOAT_EQ(p->velocity.y, c.expected) << c.vy;
        EXPECT_FLOAT_EQ(p->velocity.x, 3);
        EXPECT_EQ(p->state, "umbrella");
        EXPECT_NEAR(p->gravity, -1.748093f, 1e-4);
        EXPECT_FLOAT_EQ(p->_walkSpeed, p->walkSpeed * 0.75f);
    }
    p->LeaveUmbrella();
    EXPECT_FALSE(p->umbrella);
    EXPECT_NEAR(p->gravity, -21.414139f, 1e-4);
}

TEST_F(OperationsTest, TheUmbrellaCapsTheFallSpeed) {
    p->transform().SetPosition({0, 6, 0});
    p->velocity = {0, 0};
    p->collisions.below = false;
    p->Umbrella();
    rt.Run(180);
    EXPECT_GE(p->velocity.y, p->gravity - 1e-4f);
    EXPECT_NEAR(p->velocity.y, -1.748093f, 1e-3);
}

TEST_F(OperationsTest, GuardsMakeRepeatedCallsHarmless) {
    p->Balance();
    EXPECT_EQ(p->state, "balance");
    p->velocity = {1, 2};
    p->Balance();
    EXPECT_EQ(p->velocity, Vector2(1, 2));

    p->state = "walk";
    p->EnterCannon({3, 4});
    EXPECT_EQ(p->state, "cannon");
    EXPECT_FALSE(p->collider2d->enabled());
    EXPECT_EQ(Pos(*p), Vector2(3, 4));
    p->EnterCannon({7, 7});
    EXPECT_EQ(Pos(*p), Vector2(3, 4));
    p->ShootFromCannon({2, 5});
    EXPECT_EQ(p->state, "jump");
    EXPECT_EQ(p->velocity, Vector2(2, 5));
    rt.Run(3);
    EXPECT_FALSE(p->collider2d->enabled());
    rt.Run(5);
    EXPECT_TRUE(p->collider2d->enabled());
    p->ShootFromCannon({9, 9});  // only from inside a cannon
    EXPECT_NE(p->velocity, Vector2(9, 9));
}

TEST_F(OperationsTest, ACannonRefusesTheDeadAndTheWinner) {
    for (const char* s : {"death", "win", "easyBubble"}) {
        p->state = s;
        p->EnterCannon({5, 5});
        EXPECT_EQ(p->state, s);
    }
}

TEST_F(OperationsTest, LaddersAreTakenOnlyWhileWalking) {
    p->state = "jump";
    p->ClimLadder(1, nullptr, 0);
    EXPECT_EQ(p->state, "jump");
    p->state = "walk";
    p->ClimLadder(1, nullptr, 0.5f);
    EXPECT_EQ(p->state, "ladder");
    EXPECT_TRUE(p->noCollisions);
    EXPECT_FLOAT_EQ(p->addedLadderSpd, 0.5f);
}

TEST_F(OperationsTest, ASlideOnIceKeepsItsEntrySpeedOnFlatGround) {
    p->velocity = {3, 0};
    p->EnterSlide();
    EXPECT_EQ(p->state, "slide");
    EXPECT_TRUE(p->iceKeepVelocity);
    for (int i = 0; i < 10; ++i) {
        p->EnterSlide();  // the ice reports the hero every frame
        rt.Step();
    }
    EXPECT_NEAR(p->velocity.x, 3, 1e-3);
}

TEST_F(OperationsTest, SetFacingFlipsTheSprite) {
    p->SetFacing(-0.5f);
    EXPECT_EQ(p->facing, -1);
    EXPECT_TRUE(p->sr->flipX);
    p->FlipFacing();
    EXPECT_EQ(p->facing, 1);
    EXPECT_FALSE(p->sr->flipX);
}

}  // namespace
}  // namespace hero_test

namespace hero_test {
namespace {

TEST_F(OperationsTest, WalkingLeftShowsTheWrongWayButtonUntilTheHeroTurnsOrDies) {
    engine::LogCapture log;
    p->SetFacing(-1);
    rt.Run(2);
    EXPECT_TRUE(p->wrongWayMode);
    EXPECT_TRUE(log.Contains("ADDED WRONG WAY BUTTON"));
    ASSERT_TRUE(p->wrongWayObj);
    EXPECT_NE(p->wrongWayObj->GetComponent<TurnAroundButton>(), nullptr);
    p->FlipFacing();
    rt.Run(2);
    EXPECT_FALSE(p->wrongWayMode);
    EXPECT_FALSE(p->wrongWayObj);

    // Dying while it shows removes it and turns the hero to face right, once the hit stun
    // (which ends each of its frames early) is over.
    p->SetFacing(-1);
    rt.Run(2);
    ASSERT_TRUE(p->wrongWayMode);
    p->Death(false, {0, 0});
    rt.Run(2);
    EXPECT_TRUE(p->wrongWayMode);
    rt.Run(45);
    EXPECT_FALSE(p->wrongWayMode);
    EXPECT_EQ(p->facing, 1);
}

TEST_F(OperationsTest, AChiliIsEatenThenRunWithAndPutOut) {
    engine::GameObject* chili = engine::GameObject::Create("Chili");
    engine::Ref<engine::GameObject> chiliRef = chili;
    p->velocity = {1.5f, 0};
    p->EatChili(chili);
    EXPECT_EQ(p->state, "eat chili");
    EXPECT_TRUE(p->chili);
    EXPECT_TRUE(p->IsPlaying(p->eatChili));
    p->EatChili(chili);  // the same chili again changes nothing
    EXPECT_TRUE(p->IsPlaying(p->eatChili));
    ASSERT_TRUE(StepUntil([&] { return p->state == "walk"; }, 120));
    EXPECT_FALSE(chiliRef);  // eaten: the clip's event removed it
    rt.Step();
    EXPECT_NEAR(p->velocity.x, p->_walkSpeed * p->chiliSpeed, 1e-4);
    p->StopChili();
    EXPECT_FALSE(p->chili);
    EXPECT_EQ(p->state, "postfire");
    ASSERT_TRUE(StepUntil([&] { return p->state == "walk"; }, 120));
}

}  // namespace
}  // namespace hero_test
