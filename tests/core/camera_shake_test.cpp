// The shake service and the screen wipe.
#include <gtest/gtest.h>

#include <cmath>

#include "camera_world.h"
#include "core/camera/camera_helpers.h"
#include "core/camera/camera_shake.h"
#include "core/camera/camera_transition.h"
#include "core/manager/game_manager.h"
#include "engine/math/random.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/time/time.h"

namespace {

using engine::Vector2;
using engine::Vector3;

class Shake : public ::testing::Test, public CameraWorld {
  protected:
    void SetUp() override {
        gm = StartScene(R"({"name": "Shaker", "components": [{"type": "CameraShake"}]})");
        shake = FindObject("Shaker")->GetComponent<CameraShake>();
        rt.Step();
    }
    // One update on top of the origin, returning the offset it applied.
    Vector2 Update() {
        // No engine step runs here, so both clocks are set by hand to 1/60 s, whichever one the
        // shake reads. With the origin as base, the resulting position is the offset itself.
        engine::Time::deltaTime = engine::Time::unscaledDeltaTime = 1.0f / 60;
        shake->UpdateCameraShake({0, 0, 0});
        return shake->transform().position();
    }

    GameManager* gm = nullptr;
    CameraShake* shake = nullptr;
};

TEST_F(Shake, RandomOffsetsFollowTheSeededDrawsScaledByTheFrameTime) {
    gm->shakeStrength = 0.5f;
    shake->ShakeCamera(2, 1, 0.9f, false, 1, 3);
    engine::Random::InitState(1234);
    // A second generator with the same seed predicts the draws, so their order matters: sign then
    // size for x, then the same for y. An added or swapped draw breaks the values after it.
    engine::RandomGenerator same(1234);
    float amount = 2;
    for (int i = 0; i < 5; ++i) {
        const float s1 = CameraShake::RandomSign(same.value()), r1 = same.value();
        const float s2 = CameraShake::RandomSign(same.value()), r2 = same.value();
        const Vector2 offset = Update();
        // The first frame can move x by at most 2 x 0.5 x 1 / 60 = 0.017 and y by three times
        // that, 0.05. The amount then shrinks to 1.8 and 1.62.
        EXPECT_FLOAT_EQ(offset.x, s1 * amount * r1 * 0.5f * 1 / 60) << i;
        EXPECT_FLOAT_EQ(offset.y, s2 * amount * r2 * 0.5f * 3 / 60) << i;
        EXPECT_EQ(shake->frameShake, offset);
        amount *= 0.9f;
    }
    EXPECT_EQ(CameraShake::RandomSign(0.5f), -1);
    EXPECT_EQ(CameraShake::RandomSign(0.51f), 1);
}

TEST_F(Shake, ASwayStartsAgainstItsDirectionAndDecaysToNothing) {
    shake->SinShakeCamera({0, 4}, 0.25f, 1, true, true, false);
    // The sway is given in pixels: 4 / 32 = 0.125 units, negated so that the first swing goes
    // against the given direction.
    EXPECT_EQ(shake->amp, (Vector2{0, -0.125f}));
    Update();  // sinTime 0: no offset yet
    const Vector2 first = Update();
    EXPECT_LT(first.y, 0);
    // The decay for this step's time comes after the offset.
    EXPECT_FLOAT_EQ(first.y, shake->maxAmp.y * std::sin(60.0f / 60));
    // One frame is a fifteenth of 0.25 s, so the amplitude falls from -0.125 to about -0.1167.
    EXPECT_FLOAT_EQ(shake->amp.y, shake->maxAmp.y * (1 - 1.0f / 60 / 0.25f));
    for (int i = 0; i < 20 && shake->shaking; ++i) Update();
    EXPECT_FALSE(shake->shaking);
    EXPECT_EQ(shake->sinTotalTime, 0);
    EXPECT_NEAR(shake->amp.y, 0, 1e-6f);
}

TEST_F(Shake, ARunningShakeRefusesASwayUnlessForced) {
    shake->ShakeCamera(1, 0.05f);
    shake->SinShakeCamera({0, 8}, 1, 1, false, true, false);
    EXPECT_EQ(shake->sinTotalTime, 0);
    shake->SinShakeCamera({0, 8}, 1, 1, false, true, true);
    EXPECT_EQ(shake->sinTotalTime, 1);
    // Four frames last 0.067 s, longer than the 0.05 s shake but far shorter than the 1 s sway.
    for (int i = 0; i < 4; ++i) Update();
    // The random shake ran out and cleared the flag while the sway goes on.
    EXPECT_FALSE(shake->shaking);
    EXPECT_GT(shake->sinTotalTime, 0);
    // With the flag clear, a call without the force argument replaces the sway still running: the
    // total drops from 1 to 0.5 and the amplitude becomes -2 / 32 = -0.0625.
    shake->SinShakeCamera({2, 0}, 0.5f);
    EXPECT_EQ(shake->sinTotalTime, 0.5f);
    EXPECT_EQ(shake->amp, (Vector2{-0.0625f, 0}));
}

TEST_F(Shake, StrengthZeroRunsTheTimersButMovesNothing) {
    gm->shakeStrength = 0;
    shake->ShakeCamera(5, 0.1f);
    shake->SinShakeCamera({0, 8}, 0.1f, 1, true, true, true);
    // Ten frames are 0.167 s, past both 0.1 s timers, so the flag and the total must clear
    // although nothing moved.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Update(), (Vector2{0, 0}));
    EXPECT_FALSE(shake->shaking);
    EXPECT_EQ(shake->sinTotalTime, 0);
}

TEST_F(Shake, TheShipSwayIsEndlessWithAPeriodOfAboutTenSeconds) {
    CameraWorld::FindObject("Shaker")->AddComponent<GameCamera>();
    FindObject("Shaker")->AddComponent<ShipCameraSway>();
    rt.Step();
    // A total of -1 marks a sway without end, whose amplitude must not decay.
    EXPECT_EQ(shake->sinTotalTime, -1);
    EXPECT_FLOAT_EQ(shake->freq.y, 0.6f);
    EXPECT_FLOAT_EQ(shake->maxAmp.y, -0.25f);
    // Straight from the rest position: down first, back through zero after half a period.
    shake->sinTime = 0;
    const float period = 2 * 3.14159265f / 0.6f;
    EXPECT_NEAR(period, 10.47f, 0.01f);
    // Setting sinTime jumps straight to the crest, where the sine is 1 and the offset equals
    // maxAmp; reaching it by updates would take about 157 frames.
    shake->sinTime = period / 4;
    EXPECT_NEAR(Update().y, -0.25f, 1e-4f);
    shake->sinTime = period / 2 - 0.05f;
    EXPECT_LT(Update().y, 0);
    shake->sinTime = period / 2 + 0.05f;
    EXPECT_GT(Update().y, 0);
    shake->sinTime = 1000;
    Update();
    EXPECT_EQ(shake->sinTotalTime, -1);
    EXPECT_FLOAT_EQ(shake->amp.y, -0.25f);
}

class Wipe : public ::testing::Test, public CameraWorld {};

TEST_F(Wipe, DrivesTheCutoffOnTheScreenEffectFromWhereItStarted) {
    StartScene(CameraObject() + R"(, {"name": "Wiper", "position": [0, 0, 0],
                                     "components": [{"type": "CameraTransition"}]})");
    rt.Step();
    CameraTransition& wipe = *FindObject("Wiper")->GetComponent<CameraTransition>();
    engine::Material& mat = *ppr().transition;
    EXPECT_EQ(wipe.transition.get(), &mat);
    wipe.Transition(false, 1, nullptr, "circle", "linear", 0.5f);
    wipe.Transition(true, 1, nullptr);  // ignored while one runs
    EXPECT_EQ(mat.GetTexture("_TransitionTex"), wipe.circle);
    rt.Step();
    // The wipe begins at the given 0.5 and rises by 1 per second: one step adds 1/60, and the 30
    // steps below bring it to about 1.017, past the end.
    EXPECT_NEAR(mat.GetFloat("_Cutoff"), 0.5f + 1.0f / 60, 1e-5f);
    EXPECT_FLOAT_EQ(mat.GetFloat("_XPos"), 0.5f);
    EXPECT_FLOAT_EQ(mat.GetFloat("_YPos"), 0.5f);
    rt.Run(30);
    EXPECT_FALSE(wipe.transitioning);
    EXPECT_GE(mat.GetFloat("_Cutoff"), 1);

    wipe.transform().SetPosition({340.0f / 64, 0, 0});  // the view's right edge
    wipe.Transition(true, 0.5f, nullptr, "checker", "smooth");
    // 15 steps are half of the 0.5 s, where a smooth curve passes through 0.5 just as a linear one
    // does.
    rt.Run(15);
    EXPECT_NEAR(mat.GetFloat("_Cutoff"), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(mat.GetFloat("_XPos"), 1);
    EXPECT_EQ(mat.GetTexture("_TransitionTex"), wipe.checker);
}

TEST(WipeMasks, CloseFromTheOutsideAndCellByCell) {
    auto circle = CameraTransition::MakeCircleMask(20, 10);
    EXPECT_GT(circle->GetPixel(10, 5).r, 0.9f);
    EXPECT_LT(circle->GetPixel(0, 0).r, 0.1f);
    auto checker = CameraTransition::MakeCheckerMask(32, 16, 16);
    EXPECT_LT(checker->GetPixel(8, 8).r, 0.5f);   // this cell closes in the first half
    EXPECT_GT(checker->GetPixel(24, 8).r, 0.5f);  // its neighbour in the second
    // Within this cell the centre is brighter than the corner, so the cell closes from its edges
    // inward.
    EXPECT_GT(checker->GetPixel(8, 8).r, checker->GetPixel(0, 0).r);
}

}  // namespace
