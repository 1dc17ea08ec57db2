// The hero's body: derived jump values, gravity, the wall and step probes.
#include <cmath>

#include "engine/math/mathf.h"
#include "hero_fixture.h"

namespace hero_test {
namespace {

TEST_F(HeroTest, DerivedJumpValuesFromTheTuning) {
    struct Case {
        bool custom;
        float apex, height;
        float gravity, jumpVelocity, jumpHeight;
    };
    const Case cases[] = {
        {false, 0, 0, -21.414139f, 7.066666f, 1.166f},
        // The umbrella's float and the underwater modifier's doubled apex.
        {true, 0.33f * 3.5f, 2, -1.748093f, 2.019048f, 1.166f},
        {true, 0.66f, 2, -5.353535f, 3.533333f, 1.166f},
    };
    engine::GameObject* go = engine::GameObject::Create("Hero");
    go->SetActive(false);
    Player* p = go->AddComponent<Player>();
    for (const Case& c : cases) {
        p->CalculateJumpValues(c.custom, c.apex, c.height);
        EXPECT_NEAR(p->gravity, c.gravity, 1e-4) << c.apex;
        EXPECT_NEAR(p->jumpVelocity, c.jumpVelocity, 1e-4) << c.apex;
        EXPECT_NEAR(p->_jumpHeight, c.jumpHeight, 1e-5) << c.apex;
    }
}

TEST_F(HeroTest, AJumpRisesItsHeightInItsApexTime) {
    Box("Ground", {-5, -1}, {20, 0});
    Player* p = MakeHero({0, 0});
    rt.Run(3);
    ASSERT_TRUE(p->collisions.below);
    p->state = "stopwatch";  // stands still: only the jump moves it
    rt.Step();
    p->NoPauseJump();
    float top = 0;
    int topFrame = 0;
    for (int i = 1; i <= 40; ++i) {
        rt.Step();
        if (Pos(*p).y > top) {
            top = Pos(*p).y;
            topFrame = i;
        }
    }
    EXPECT_NEAR(top, 1.166f, 0.06f);
    EXPECT_NEAR(topFrame / 60.0f, 0.33f, 0.03f);
}

// A hero facing a wall of `height` on flat ground.
class ObstacleTest : public HeroTest {
  protected:
    Player* FaceWall(float height, float ceiling = 0) {
        Box("Ground", {-5, -1}, {20, 0});
        Box("Wall", {1, 0}, {2, height});
        if (ceiling > 0) Box("Ceiling", {-2, ceiling}, {0.9f, ceiling + 0.5f});
        Player* p = MakeHero({1 - 0.25f - RaycastController::skinWidth, 0});
        p->UpdateRaycastOrigins();
        return p;
    }
};

TEST_F(ObstacleTest, WallsUpToTheJumpAreJumpedAndHigherOnesTurnTheHero) {
    struct Case {
        float height;
        const char* state;
    };
    // The rows the probe looks along lie 0.8, 1.3 and 1.8 above the hero's front corner; two
    // free rows in a row among them make a wall jumpable, unless the wall still stands at the
    // height the jump reaches (1.166 above the corner).
    const Case cases[] = {
        {0.5f, "stop-jump"},     {1.0f, "stop-jump"},     {1.15f, "stop-jump"},
        {1.25f, "stop-blocked"}, {1.3f, "stop-blocked"},  {1.5f, "stop-blocked"},
        {2.0f, "stop-blocked"},
    };
    for (const Case& c : cases) {
        Player* p = FaceWall(c.height);
        p->CheckForJumpObsticle();
        EXPECT_EQ(p->state, c.state) << "wall " << c.height;
        if (std::string(c.state) == "stop-jump") {
            EXPECT_EQ(p->reasonForJump, "wall");
        }
        engine::World::Current().DestroyAll();
    }
}

// Played on walls only: what the hero jumps at he clears, and what he cannot clear he turns
// from; no wall keeps him jumping into it. An 81-degree face is a wall, however it leans.
TEST_F(ObstacleTest, WhatTheHeroCannotClearHeTurnsFrom) {
    const float lean = std::tan(9 * engine::mathf::Deg2Rad);
    const struct {
        const char* name;
        float height;
        bool face81;
        bool clears;
    } cases[] = {
        {"1.0 wall", 1.0f, false, true},       {"1.15 wall", 1.15f, false, true},
        {"1.24 wall", 1.24f, false, false},    {"1.28 wall", 1.28f, false, false},
        {"1.32 wall", 1.32f, false, false},    {"1.6 wall", 1.6f, false, false},
        {"81-degree face", 3.0f, true, false},
    };
    for (const auto& c : cases) {
        Box("Ground", {-30, -1}, {20, 0});
        if (c.face81)
            Polygon("Face", {{1, 0}, {1 + c.height * lean, c.height}, {5, c.height}, {5, 0}});
        else
            Box("Wall", {1, 0}, {3, c.height});
        Player* p = MakeHero({-1, 0});
        int jumps = 0;
        std::string last;
        for (int i = 0; i < 600; ++i) {
            rt.Step();
            if (p->state == "jump" && last == "crouch-jump") ++jumps;
            last = p->state;
        }
        if (c.clears) {
            EXPECT_GT(Pos(*p).x, 3) << c.name;
        } else {
            EXPECT_EQ(jumps, 0) << c.name << ": jumped into what he cannot clear";
            EXPECT_LT(Pos(*p).x, 0.8f) << c.name;
        }
        engine::World::Current().DestroyAll();
    }
}

TEST_F(ObstacleTest, ALowCeilingTurnsTheHeroInsteadOfJumping) {
    Player* p = FaceWall(0.5f, 1.0f);
    p->CheckForJumpObsticle();
    EXPECT_EQ(p->state, "stop-blocked");
}

TEST_F(ObstacleTest, WalkingIntoAWallTurnsAroundAfterTheCrouch) {
    Player* p = FaceWall(2.0f);
    ASSERT_TRUE(StepUntil([&] { return p->state == "stop-blocked"; }));
    ASSERT_TRUE(StepUntil([&] { return p->state == "walk"; }));
    EXPECT_EQ(p->facing, -1);
    EXPECT_TRUE(p->sr->flipX);
    rt.Run(10);
    EXPECT_LT(Pos(*p).x, 0.7f);
}

TEST_F(ObstacleTest, TheStepProbeStopsTheMoveAtTheWallInEitherDirection) {
    Box("Ground", {-5, -1}, {20, 0});
    Box("Wall", {-2, 0}, {-1, 2});
    Player* p = MakeHero({-0.7f, 0}, -1);
    engine::Time::deltaTime = 1.0f / 60;
    p->UpdateRaycastOrigins();
    p->velocity = {-6, 0};
    p->CheckOneBlockHeight();
    EXPECT_TRUE(p->collisions.left);
    // This frame's move takes the hero's corner to the wall, still heading left.
    float gap = -0.7f - 0.25f - (-1);
    EXPECT_LT(p->velocity.x, 0);
    EXPECT_NEAR(-p->velocity.x / 60, gap + RaycastController::skinWidth, 1e-4);
}

TEST_F(HeroTest, AZeroSpeedAtAStepSkipsTheMove) {
    Box("Ground", {-5, -1}, {20, 0});
    Box("Wall", {0.245f, 0}, {1, 2});
    Player* p = MakeHero({0, 0});
    engine::Time::deltaTime = 1.0f / 60;
    p->UpdateRaycastOrigins();
    p->velocity = {0, 0};
    p->CheckOneBlockHeight();
    EXPECT_TRUE(std::isnan(p->velocity.x));
    Vector2 before = Pos(*p);
    p->state = "fullstopped";
    p->Update();
    EXPECT_EQ(Pos(*p), before);
}

TEST_F(HeroTest, GravityKeepsAStandingHeroPressedToTheGround) {
    Box("Ground", {-5, -1}, {20, 0});
    Player* p = MakeHero({0, 0.3f});
    p->state = "still";
    rt.Run(30);
    EXPECT_NEAR(Pos(*p).y, 0, 1e-4);
    EXPECT_TRUE(p->collisions.below);
    EXPECT_NEAR(p->velocity.y, p->gravity / 60, 1e-4);
}

}  // namespace
}  // namespace hero_test
