// The focus-area camera: the focus area's shift, a camera that holds still without pulls,
// the track choice, walls, temporary walls and the decaying shake.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "camera_world.h"
#include "core/camera/game_camera_zdv.h"
#include "engine/math/random.h"

namespace {

using engine::Bounds;
using engine::Vector2;
using engine::Vector3;

Bounds Box(float left, float bottom, float w = 0.5f, float h = 0.5f) {
    return {{left + w / 2, bottom + h / 2, 0}, {w / 2, h / 2, 0}};
}

TEST(FocusArea, MovesOnlyAsFarAsItsTargetPushesIt) {
    const GameCameraZDV::FocusArea start(Box(-0.25f, 0), {1.5f, 0.5f});
    EXPECT_FLOAT_EQ(start.left, -0.75f);
    EXPECT_FLOAT_EQ(start.top, 0.5f);
    struct Case {
        const char* what;
        Bounds target;
        Vector2 velocity;
        float left;
    } cases[] = {
        {"inside", Box(0, 0), {0, 0}, -0.75f},
        {"0.2 past the left edge", Box(-0.95f, 0), {-0.2f, 0}, -0.95f},
        {"past the right edge", Box(0.5f, 0), {0.25f, 0}, -0.5f},
        {"above the top", Box(0, 0.3f), {0, 0.3f}, -0.75f},
    };
    for (const Case& c : cases) {
        GameCameraZDV::FocusArea a = start;
        a.Update(c.target);
        EXPECT_NEAR(a.velocity.x, c.velocity.x, 1e-6) << c.what;
        EXPECT_NEAR(a.velocity.y, c.velocity.y, 1e-6) << c.what;
        EXPECT_NEAR(a.left, c.left, 1e-6) << c.what;
        EXPECT_NEAR(a.center.x, (a.left + a.right) / 2, 1e-6) << c.what;
    }
}

class FocusCamera : public ::testing::Test, public CameraWorld {
  protected:
    GameCameraZDV& Start(const std::string& fields) {
        StartScene(R"({"id": 1, "name": "Target", "position": [0, 0, 0],
                       "components": [{"type": "BoxCollider2D", "fields": {"size": [0.5, 0.5]}}]},
                      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
                       "components": [{"type": "Camera"}, {"type": "PixelPerfectRenderer"},
                                      {"type": "GameCameraZDV", "fields": )" +
                   fields + R"(}]})");
        rt.Step();
        return *FindObject("Main Camera")->GetComponent<GameCameraZDV>();
    }
    engine::Transform& target() { return FindObject("Target")->transform(); }
    Vector3 camPos() { return FindObject("Main Camera")->transform().position(); }
};

TEST_F(FocusCamera, WithoutTracksWallsOrShakeItHoldsStill) {
    GameCameraZDV& z = Start(R"({"target": {"ref": 1}})");
    const Vector3 at = camPos();
    for (float x : {1.0f, 3.0f, -2.0f}) {
        target().SetPosition({x, x / 2, 0});
        rt.Step();
        EXPECT_EQ(camPos(), at);
    }
    EXPECT_NE(z.focusArea.center.x, 0);
}

TEST_F(FocusCamera, TheNearestVisibleTrackIsChosenAndPullsTheCameraOntoIt) {
    // Two tracks as near as each other: the first wins; a nearer one off screen never counts.
    GameCameraZDV& z = Start(R"({"target": {"ref": 1},
        "verticalTracks": [[1, -5, 10], [-1, -5, 10], [0.2, 50, 10]]})");
    z.UpdateCurrentTracks();
    ASSERT_TRUE(z.currentTracks.active);
    EXPECT_TRUE(z.currentTracks.vert);
    EXPECT_EQ(z.currentTracks.track.x, 1);

    // The target walks away from a track: the camera speeds toward it, lands and stays on it.
    z.verticalTracks = {{-1, -5, 10}};
    for (int i = 0; i < 40; ++i) {
        target().SetPosition({0.1f * static_cast<float>(i + 1), 0, 0});
        rt.Step();
    }
    EXPECT_NEAR(camPos().x, -1, 1e-4);
}

TEST_F(FocusCamera, ABrokenTrackNeverMakesThePositionNoNumber) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    GameCameraZDV& z = Start(R"({"target": {"ref": 1}, "verticalTracks": [[0.5, 0, 0]]})");
    z.horizontalTracks = {{nan, 0, 10}, {0, nan, 5}};
    for (int i = 0; i < 10; ++i) {
        target().SetPosition({0.2f * static_cast<float>(i + 1), 0.1f * static_cast<float>(i), 0});
        rt.Step();
        EXPECT_TRUE(std::isfinite(camPos().x) && std::isfinite(camPos().y));
    }
    EXPECT_FALSE(z.currentTracks.active);  // a track with both ends in one point is no track
}

TEST_F(FocusCamera, WallsPushTheViewBackAndATemporaryOneLastsOneStep) {
    GameCameraZDV& z = Start(R"({"target": {"ref": 1}})");
    const float bottom = -z.height / 2;
    // A wall inside the lower half of the view pushes the view up onto it.
    z.AddTempWall({-20, bottom + 0.5f, 40}, true);
    rt.Step();
    EXPECT_NEAR(camPos().y, 0.5f, 1e-4);
    rt.Step();
    EXPECT_NEAR(camPos().y, 0.5f, 1e-4);  // gone again: nothing pushes
    // A wall at the focus area's centre height pushes nothing.
    z.horizontalWalls = {{-20, z.focusArea.center.y, 40}};
    rt.Step();
    EXPECT_NEAR(camPos().y, 0.5f, 1e-4);
}

TEST_F(FocusCamera, TheShakeDecaysByItsFactorEachStep) {
    engine::Random::InitState(5);
    GameCameraZDV& z = Start(R"({"target": {"ref": 1}, "ignoreTracks": true})");
    for (float factor : {1.0f, 0.5f}) {
        z.ShakeCamera(2, 10, factor, false, 1, 1);
        rt.Step();
        const float first = z.shakeAmount;
        rt.Step();
        EXPECT_FLOAT_EQ(z.shakeAmount, first * factor);
        EXPECT_TRUE(z.shaking);
    }
    z.shakeTimer = 0;
    rt.Step();
    EXPECT_FALSE(z.shaking);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(std::fabs(GameCameraZDV::PlusOrMinus()), 1);
}

}  // namespace
