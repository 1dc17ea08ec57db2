// The game camera's follow move: walls, tracks, the lock, the move factors, the rectangle other
// parts test against, and the order of move and shake.
#include <gtest/gtest.h>

#include "camera_world.h"
#include "core/camera/camera_shake.h"
#include "core/camera/camera_track.h"
#include "engine/math/mathf.h"
#include "engine/time/time.h"

namespace {

using engine::Bounds;
using engine::Vector2;
using engine::Vector3;

// Bounds takes half sizes, hence the division. The default view is 340 x 224 pixels at 32 per
// unit, so its edges lie 5.3125 and 3.5 units from the centre.
Bounds View(float cx, float cy, float w = 10.625f, float h = 7) {
    return {{cx, cy, 0}, {w / 2, h / 2, 0}};
}

TEST(CameraWalls, CorrectTheMoveOnlyForWallsTheViewMeets) {
    struct Case {
        const char* what;
        Bounds view;
        Vector2 proposed;
        // A wall is a start point and a signed length in z. The vertical {10, -5, 10} stands at x
        // 10 from y -5 to 5; the horizontal {-10, -3.8, 20} lies at y -3.8 from x -10 to 10.
        std::vector<Vector3> vertical, horizontal;
        Vector2 expected;
    } cases[] = {
        // Right edge at 9.8, wall at 10: the move stops with the edge on the wall.
        {"stops on the wall", View(9.8f - 5.3125f, 0), {0.5f, 0}, {{10, -5, 10}}, {}, {0.2f, 0}},
        {"a negative length spans downward",
         View(9.8f - 5.3125f, 0),
         {0.5f, 0},
         {{10, 5, -10}},
         {},
         {0.2f, 0}},
        {"a wall above the view is passed",
         View(9.8f - 5.3125f, 0),
         {0.5f, 0},
         {{10, 4, 3}},
         {},
         {0.5f, 0}},
        {"a wall not yet reached", View(0, 0), {0.5f, 0}, {{10, -5, 10}}, {}, {0.5f, 0}},
        {"the later wall wins",
         View(9.8f - 5.3125f, 0),
         {0.5f, 0},
         {{10, -5, 10}, {9.9f, -5, 10}},
         {},
         {0.1f, 0}},
        {"a wall already inside pushes the near edge onto it",
         View(0, 0),
         {0, 0},
         {{-5, -5, 10}},
         {},
         {-5 + 5.3125f, 0}},
        {"horizontal walls stop the vertical move",
         View(0, 0),
         {0.3f, -0.6f},
         {},
         {{-10, -3.8f, 20}},
         {0.3f, -0.3f}},
    };
    // In the last case the bottom edge is at -3.5 and the wall at -3.8, so the proposed -0.6 is
    // cut to -0.3 while x passes unchanged. Where two walls apply, the one later in the list sets
    // the result: 9.9 - 9.8 = 0.1 replaces 0.2.
    for (const Case& c : cases) {
        Vector2 m = camera_track::WallMove(c.view, c.proposed, c.vertical, c.horizontal);
        EXPECT_NEAR(m.x, c.expected.x, 1e-5f) << c.what;
        EXPECT_NEAR(m.y, c.expected.y, 1e-5f) << c.what;
    }
}

TEST(CameraTrack, ProjectionAndSegmentSteps) {
    const Vector3 a{0, 0, 0}, b{10, 0, 5}, c{10, 10, 0};
    // Depth plays no part: b has z 5 and the point z -10, yet the result is the flat projection
    // (4, 0) with z 0.
    EXPECT_EQ(camera_track::GetPointOnTrack(a, b, {4, 3, -10}), (Vector3{4, 0, 0}));
    // Not clamped to the segment.
    EXPECT_EQ(camera_track::GetPointOnTrack(a, b, {14, 3, 0}), (Vector3{14, 0, 0}));
    struct Case {
        Vector3 cam;
        Vector3 start, end;
        // from and to index the segment's end points and count is the number of track points. step
        // is what to add to both indices: 1 for the next segment, -1 for the previous one, 0 to
        // stay.
        int from, to, count, step;
    } cases[] = {
        {{5, 0, 0}, a, b, 0, 1, 3, 0},     // between the points
        {{12, 0, 0}, a, b, 0, 1, 3, 1},    // past the end: the next segment
        {{-1, 0, 0}, a, b, 0, 1, 3, 0},    // before the first: nothing to go back to
        {{12, 0, 0}, b, c, 1, 2, 3, 0},    // past the last point: stays
        {{10, -2, 0}, b, c, 1, 2, 3, -1},  // vertical segment: y decides
        {{10, 0, 0}, a, b, 0, 1, 3, 0},    // on the end point: sign 0 stays
    };
    for (const Case& k : cases)
        EXPECT_EQ(camera_track::SegmentStep(k.cam, k.start, k.end, k.from, k.to, k.count), k.step)
            << k.cam;
}

class CameraFollow : public ::testing::Test, public CameraWorld {
  protected:
    // Valid only after Start has found the target.
    engine::Transform& Target() { return target_->transform(); }
    // The "ref": 7 in the camera's fields points to the object with id 7 that is added here, so
    // fields passed by a test must use the same number.
    void Start(const std::string& cameraFields = R"({"target": {"ref": 7}})") {
        StartScene(CameraObject(cameraFields) + R"(, {"id": 7, "name": "Target"})");
        target_ = FindObject("Target");
        ASSERT_TRUE(target_);
    }
    Vector3 CamPos() { return cam().transform().position(); }

    engine::GameObject* target_ = nullptr;
};

TEST_F(CameraFollow, WithoutATargetItFollowsADummyAtTheOrigin) {
    StartScene(R"({"name": "Main Camera", "tag": "MainCamera", "position": [2, 1, -10],
                   "components": [{"type": "Camera"}, {"type": "GameCamera"},
                                  {"type": "PixelPerfectRenderer"}]})");
    // Enough frames for the glide from (2, 1) to settle within the tolerance.
    rt.Run(200);
    ASSERT_TRUE(cam().target);
    EXPECT_EQ(cam().target->name, "dummy target");
    EXPECT_NEAR(CamPos().x, 0, 1e-3f);
    EXPECT_NEAR(CamPos().y, 0, 1e-3f);
    EXPECT_EQ(CamPos().z, -10);
}

TEST_F(CameraFollow, GlidesAfterItsTargetWithSmoothDamping) {
    Start();
    Target().SetPosition({3, 0, 0});
    rt.Step();
    // Starts at rest like the camera's own smoothing, so a single call gives the same result as
    // the first frame.
    Vector2 velocity;
    // Read after the step, so it is the time that this frame used.
    float dt = engine::Time::deltaTime;
    float expected = engine::mathf::SmoothDamp(0.0f, 3.0f, velocity.x, 0.35f, dt);
    EXPECT_FLOAT_EQ(CamPos().x, expected);
    EXPECT_FLOAT_EQ(cam().GetLastCamMove().x, expected);
    rt.Run(240);
    EXPECT_NEAR(CamPos().x, 3, 1e-3f);
}

TEST_F(CameraFollow, AZeroMoveFactorHoldsTheCameraButKeepsTheSmoothingState) {
    Start();
    cam().cameraMovePercent = 0;
    Target().SetPosition({3, 2, 0});
    rt.Run(10);
    EXPECT_EQ(CamPos(), (Vector3{0, 0, -10}));
    // The damping still ran and built up speed; only its result was multiplied by zero.
    EXPECT_GT(cam().cameraVelocity.x, 0);
    cam().cameraMovePercent = 1;
    // A second factor, tested with the first one back at 1: either of them at zero holds the
    // camera.
    cam().timeSlowFreezeCam = 0;
    rt.Run(10);
    EXPECT_EQ(CamPos(), (Vector3{0, 0, -10}));
}

TEST_F(CameraFollow, WallsInTheSceneStopTheView) {
    Start(R"({"target": {"ref": 7}, "verticalWalls": [[8, -10, 20]]})");
    Target().SetPosition({20, 0, 0});
    rt.Run(300);
    // The right edge (half of 340 / 32 from the centre) rests on the wall.
    EXPECT_NEAR(CamPos().x + 340.0f / 64, 8, 1e-4f);
    // With the walls ignored the same target draws the camera on to x 20.
    cam().ignoreWalls = true;
    rt.Run(300);
    EXPECT_NEAR(CamPos().x, 20, 1e-3f);
}

TEST_F(CameraFollow, ALockedCameraIgnoresTargetWallsAndTrack) {
    Start(R"({"target": {"ref": 7}, "verticalWalls": [[1, -10, 20]]})");
    Target().SetPosition({-2, 0, 0});
    rt.Run(5);
    // Taken before the lock, to show that the locked frames leave the last move alone instead of
    // reporting the jump to (30, 4).
    const Vector2 lastMove = cam().GetLastCamMove();
    cam().lockCamera = true;
    // Only x and y are given; the camera keeps its depth of -10.
    cam().lockCameraPos = {30, 4};
    rt.Run(3);
    EXPECT_EQ(CamPos(), (Vector3{30, 4, -10}));
    EXPECT_EQ(cam().GetLastCamMove(), lastMove);
}

TEST_F(CameraFollow, TheFirstMovePlacesTheCameraOnItsTrackAndSegmentsFollowIt) {
    Start(R"({"target": {"ref": 7}, "cameraTrack": [[0, 0, 0], [10, 0, 0], [10, 10, 0]]})");
    Target().SetPosition({4, 3, 0});
    // Placed off the track on purpose. The first step must put the camera on the target's
    // projection (4, 0) at once, without gliding there from (-5, -5).
    cam().transform().SetPosition({-5, -5, -10});
    cam().SetNonShakePos();
    rt.Step();
    EXPECT_NEAR(CamPos().x, 4, 1e-4f);
    EXPECT_NEAR(CamPos().y, 0, 1e-4f);
    // On the first segment this target projects to x 30, which draws the camera past the corner at
    // x 10. That moves the indices on to points 1 and 2, where the projection is (10, 3).
    Target().SetPosition({30, 3, 0});
    rt.Run(400);
    // Past the corner the camera climbs the vertical segment.
    EXPECT_EQ(cam().camTrackFrom, 1);
    EXPECT_EQ(cam().camTrackTo, 2);
    EXPECT_NEAR(CamPos().x, 10, 1e-3f);
    EXPECT_NEAR(CamPos().y, 3, 1e-2f);
    // Beyond the last point it keeps the last segment and follows its extension.
    Target().SetPosition({10, 25, 0});
    // The target's y 25 lies beyond the track's end at y 10. There is no further segment, and the
    // projection is not clamped.
    rt.Run(400);
    EXPECT_EQ(cam().camTrackFrom, 1);
    EXPECT_NEAR(CamPos().y, 25, 1e-2f);
}

TEST_F(CameraFollow, CamBoundsAnswersWithTheCentreOfThePreviousCall) {
    Start();
    rt.Step();
    cam().MoveCamera(Vector2{2, 1});
    // The camera already stands at (2, 1), but this call still answers with the old centre (0, 0);
    // only the next one returns (2, 1). Callers that need the current place must allow for this
    // delay.
    const Bounds first = cam().GetCamBounds2D();
    const Bounds second = cam().GetCamBounds2D(2);
    EXPECT_NEAR(first.center.x, 0, 1e-5f);
    EXPECT_EQ(second.center, (Vector3{2, 1, 0}));
    // The argument is added once to the full width and height, not to each side: 10.625 + 2 =
    // 12.625.
    EXPECT_FLOAT_EQ(second.size().x, 340.0f / 32 + 2);
    EXPECT_FLOAT_EQ(second.size().y, 7 + 2);
}

TEST_F(CameraFollow, ShakesGoOnTopOfTheMoveAndNeverDrift) {
    Start();
    CameraShake& shake = *cam().shake;
    shake.SinShakeCamera({0, 8}, 0.5f);
    rt.Step();
    rt.Step();
    EXPECT_NE(CamPos().y, 0);
    // The shake changes the drawn position only; the base that the follow move works from stays
    // exact.
    EXPECT_EQ(cam().nonShakePos, (Vector3{0, 0, -10}));
    rt.Run(40);
    EXPECT_FALSE(shake.shaking);
    // One more step once the shake is over. The comparison is exact, so not even a small remainder
    // of the offset may stay behind.
    rt.Step();
    EXPECT_EQ(CamPos(), (Vector3{0, 0, -10}));
}

}  // namespace
