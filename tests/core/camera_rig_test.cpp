// The camera rig: its start, following with look-ahead, the facing countdown, stages, glides and
// area transitions.
#include <gtest/gtest.h>

#include "camera_world.h"
#include "core/camera/camera_man.h"
#include "core/manager/game_manager.h"
#include "engine/time/time.h"

namespace {

using engine::Vector2;
using engine::Vector3;

class CameraRig : public ::testing::Test, public CameraWorld {
  protected:
    void Start(const std::string& rigFields = "{}") {
        gm = StartScene(CameraObject() + R"(, {"name": "Hero", "position": [10, 2, 0],
                                           "components": [{"type": "FakeHero"}]},
                                          {"name": "Rig", "components": [{"type": "CameraMan",
                                           "fields": )" +
                        rigFields + "}]}");
        ASSERT_TRUE(CameraMan::Instance);
    }
    CameraMan& rig() { return *CameraMan::Instance; }
    FakeHero& hero() { return *FakeHero::Instance; }
    Vector2 RigPos() { return rig().transform().position(); }

    GameManager* gm = nullptr;
};

TEST_F(CameraRig, StartsTwoUnitsBehindAndHoldsForThirtySteps) {
    Start();
    rt.Step();
    EXPECT_EQ(cam().target.get(), &rig().gameObject());
    EXPECT_EQ(gm->cameraMan.get(), &rig());
    EXPECT_EQ(RigPos(), (Vector2{11, 2.25f}));
    rt.Run(29);
    EXPECT_EQ(RigPos(), (Vector2{11, 2.25f}));
    rt.Step();
    EXPECT_EQ(RigPos(), (Vector2{13, 2.25f}));
}

TEST_F(CameraRig, TheLookAheadFlipsOnlyAfterTheHeroFacesAwayLongEnough) {
    Start();
    rt.Run(31);
    hero().facing = -1;
    rt.Run(12);  // 0.2 s
    EXPECT_EQ(rig().facingDir, 1);
    hero().facing = 1;
    rt.Run(5);
    // The countdown keeps what is left and resumes from there.
    EXPECT_NEAR(rig().changeFacingTimer, 0.1f, 1e-4f);
    hero().facing = -1;
    rt.Run(5);
    EXPECT_EQ(rig().facingDir, 1);
    rt.Run(2);
    EXPECT_EQ(rig().facingDir, -1);
    EXPECT_EQ(rig().mode, "look at player");
    rt.Run(31);  // a 0.5 s glide to the new look-ahead point
    EXPECT_TRUE(rig().watchPlayer);
    EXPECT_EQ(RigPos(), (Vector2{7, 2.25f}));
    // Another part can flip it at once.
    hero().facing = 1;
    rig().SetChangeFaceTimer(-1);
    rt.Step();
    EXPECT_EQ(rig().facingDir, 1);
}

TEST_F(CameraRig, TheViewStaysWhereTheHeroDied) {
    Start(R"({"onlyMoveRight": true})");
    rt.Run(31);
    const Vector2 at = RigPos();
    hero().state = "death";
    hero().transform().SetPosition({30, -5, 0});
    rt.Run(5);
    EXPECT_EQ(RigPos(), at);
}

TEST_F(CameraRig, RightOnlyStagesNeverMoveLeft) {
    Start(R"({"onlyMoveRight": true})");
    rt.Run(31);
    hero().transform().SetPosition({4, 2, 0});
    rt.Run(3);
    EXPECT_EQ(RigPos().x, 13);
    hero().transform().SetPosition({14, 2, 0});
    rt.Step();
    EXPECT_EQ(RigPos().x, 17);
}

TEST_F(CameraRig, AVerticalStageJumpsAThirdOfTheScreenUp) {
    Start(R"({"verticalStage": true})");
    rt.Run(31);
    EXPECT_EQ(rig().playerCameraOffset.x, 0);
    EXPECT_EQ(RigPos(), (Vector2{10, 2.25f}));
    hero().grounded = false;
    hero().transform().SetPosition({10, 5.25f, 0});  // 3 above the rig
    rt.Step();
    EXPECT_NEAR(RigPos().y, 2.25f + 7 * 0.33f, 1e-5f);
    // Standing, the hero pulls the rig to its look-ahead point first: no jump follows.
    hero().grounded = true;
    hero().transform().SetPosition({10, 9, 0});
    rt.Step();
    EXPECT_EQ(RigPos(), (Vector2{10, 9.25f}));
    EXPECT_TRUE(rig().VerticalStage());
}

TEST_F(CameraRig, GlidesToAPointOrAnObjectAlongASmoothstepAndStaysThere) {
    Start();
    rt.Run(31);
    const Vector2 from = RigPos();
    rig().LookAtPoint({1, -1}, 1);
    rt.Run(15);  // a quarter of the way in time
    const float u = 0.25f, s = 3 * u * u - 2 * u * u * u;
    EXPECT_NEAR(RigPos().x, from.x + (1 - from.x) * s, 1e-4f);
    EXPECT_FALSE(rig().watchPlayer);
    rt.Run(60);
    EXPECT_EQ(RigPos(), (Vector2{1, -1}));
    engine::GameObject* target = engine::GameObject::Create("target");
    target->transform().SetPosition({-3, 2, 0});
    rig().LookAtObject(target, 0.5f, true);
    engine::Time::timeScale = 0;  // an unscaled glide goes on while time stands
    rt.Run(31);
    target->transform().SetPosition({-4, 2, 0});
    rt.Step();
    EXPECT_EQ(RigPos(), (Vector2{-4, 2}));  // it keeps following the object
    engine::Time::timeScale = 1;
    rig().SmoothLookAtPlayer(0.5f);
    rt.Run(31);
    EXPECT_TRUE(rig().watchPlayer);
    EXPECT_EQ(RigPos(), (Vector2{13, 2.25f}));
}

TEST_F(CameraRig, LookBetweenFallsBackToTheHeroWhenAnObjectGoes) {
    Start();
    rt.Run(31);
    engine::GameObject* a = engine::GameObject::Create("a");
    engine::GameObject* b = engine::GameObject::Create("b");
    a->transform().SetPosition({0, 0, 0});
    b->transform().SetPosition({10, 4, 0});
    rig().SetLookBetween(a, b, 1.5f);  // clamped to the far object
    rt.Step();
    EXPECT_EQ(RigPos(), (Vector2{10, 4}));
    rig().SetLookBetween(a, b, 0.25f);
    rt.Step();
    EXPECT_EQ(RigPos(), (Vector2{2.5f, 1}));
    engine::Destroy(b);
    rt.Run(2);
    EXPECT_TRUE(rig().watchPlayer);
    rt.Step();
    EXPECT_EQ(RigPos(), (Vector2{13, 2.25f}));
}

TEST_F(CameraRig, AnAreaTransitionSlidesOneScreenInRealTime) {
    Start();
    rt.Run(31);
    engine::Time::timeScale = 0;
    const Vector2 from = cam().transform().position();
    rig().AreaTransition({1, 0});
    EXPECT_TRUE(cam().ignoreWalls);
    rig().AreaTransition({0, 1});  // ignored while one runs
    EXPECT_EQ(rig().focalPoint, (from + Vector2{340.0f / 32, 0}));
    rt.Run(90);  // 1.5 of 3 s: half way on the smoothstep
    EXPECT_NEAR(RigPos().x, from.x + 340.0f / 64, 1e-3f);
    rt.Run(91);
    EXPECT_EQ(rig().mode, "");
    EXPECT_TRUE(rig().watchPlayer);
    EXPECT_FALSE(cam().ignoreWalls);
    EXPECT_EQ(engine::Time::timeScale, 1);
}

// Fault: the end of an area transition set the time scale to 1 even under the pause menu, so the
// game ran on behind it.
TEST_F(CameraRig, TheEndOfAnAreaTransitionNeverUnpauses) {
    Start();
    rt.Run(31);
    rig().AreaTransition({1, 0});
    rt.Run(30);
    gm->PauseGame(true, false);
    ASSERT_EQ(engine::Time::timeScale, 0);
    rt.Run(160);
    EXPECT_EQ(rig().mode, "");
    EXPECT_EQ(engine::Time::timeScale, 0);
    EXPECT_TRUE(gm->pause);

    // Nor does it cut short a time slow running at its end.
    gm->ResumeGame();
    rig().AreaTransition({-1, 0});
    engine::Time::timeScale = 0.3f;
    rt.Run(185);
    EXPECT_EQ(rig().mode, "");
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.3f);
}

}  // namespace
