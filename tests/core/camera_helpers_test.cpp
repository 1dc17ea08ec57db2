// The small camera components: the object-follow override, the ladder track shift, the
// camera-bound objects and the screen helpers.
#include <gtest/gtest.h>

#include "camera_world.h"
#include "core/camera/camera_helpers.h"
#include "core/camera/screen_helpers.h"
#include "core/flow/level_transitions.h"
#include "core/manager/game_manager.h"
#include "core/movers/stay_on_object_xy_cam.h"
#include "engine/math/mathf.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/time/time.h"

namespace {

using engine::Vector2;
using engine::Vector3;

class CameraHelpers : public ::testing::Test, public CameraWorld {
  protected:
    // The pieces are joined into one JSON object list, so a non-empty more must open with a comma.
    void Start(const std::string& cameraFields = "{}", const std::string& more = "") {
        gm = StartScene(CameraObject(cameraFields) + R"(, {"name": "Hero", "position": [4, 1, 0],
                            "components": [{"type": "FakeHero"}]})" +
                        more);
    }
    Vector3 CamPos() { return cam().transform().position(); }
    GameManager* gm = nullptr;
};

TEST_F(CameraHelpers, TheObjectFollowTracksTheHeroInsideTheWalls) {
    Start(R"({"verticalWalls": [[6, -10, 20]]})");
    auto* follow = engine::Camera::main()->gameObject().AddComponent<StayOnObjectXYCam>();
    follow->attachToPlayer = true;
    follow->offset = {0, 1};
    rt.Run(2);
    ASSERT_EQ(cam().lockCamToObj.get(), follow);
    // Replays the follow by hand toward the hero plus the offset, (4, 1) + (0, 1) = (4, 2). Two
    // steps bring x to about 0.43, still short of the wall's limit, so the bare damping can be
    // compared.
    Vector3 velocity, expected{0, 0, -10};
    for (int i = 0; i < 2; ++i)
        expected = engine::mathf::SmoothDamp(expected, Vector3{4, 2, -10}, velocity, 0.12f,
                                             engine::mathf::Infinity, engine::Time::deltaTime);
    EXPECT_NEAR(CamPos().x, expected.x, 1e-4f);
    EXPECT_NEAR(CamPos().y, expected.y, 1e-4f);
    // Two seconds let the damping settle. Half of the 340-pixel view at 32 pixels per unit is
    // 5.3125, so x must rest at 6 - 5.3125 = 0.6875, short of the hero's 4.
    rt.Run(120);
    // The right edge stops on the wall at 6.
    EXPECT_NEAR(CamPos().x + 340.0f / 64, 6, 1e-3f);
    EXPECT_NEAR(CamPos().y, 2, 1e-3f);
    // Facing left, the camera's own follow (here of the dummy target) takes over again.
    FakeHero::Instance->facing = -1;
    rt.Run(120);
    EXPECT_NEAR(CamPos().y, 0, 1e-2f);
}

TEST_F(CameraHelpers, TheLadderTriggerShiftsTheTrackOnceAndOnlyForAClimbingHero) {
    Start(R"({"cameraTrack": [[0, 0, 0], [10, 0, 0], [20, 0, 0]]})",
          R"(, {"name": "Trigger", "components": [{"type": "MoveCamTrack"}]})");
    rt.Step();
    auto* trigger = FindObject("Trigger")->GetComponent<MoveCamTrack>();
    auto* body = FindObject("Hero")->AddComponent<engine::BoxCollider2D>();
    trigger->OnTriggerEnter2D(*body);
    // A refused entry must leave done unset, or the later climb could no longer shift the track.
    EXPECT_FALSE(trigger->done);
    EXPECT_EQ(cam().cameraTrack[0], (Vector3{0, 0, 0}));
    FakeHero::Instance->state = "ladder";
    trigger->OnTriggerEnter2D(*body);
    // The repeated entry must change nothing; a second shift by 9 would leave the first two points
    // at 18.
    trigger->OnTriggerEnter2D(*body);
    EXPECT_TRUE(trigger->done);
    EXPECT_EQ(cam().cameraTrack[0], (Vector3{0, 9, 0}));
    EXPECT_EQ(cam().cameraTrack[1], (Vector3{10, 9, 0}));
    EXPECT_EQ(cam().cameraTrack[2], (Vector3{20, 0, 0}));
}

TEST_F(CameraHelpers, CameraBoundObjectsComeAndGoAndScreenObjectsStretchToTheView) {
    Start("{}", R"(, {"id": 9, "name": "Bound", "active": false},
                   {"name": "Rig", "components": [{"type": "OneCamera",
                     "fields": {"levelCamObjects": {"ref": 9}}}]},
                   {"name": "Sky", "scale": [2, 0.5, 1],
                    "components": [{"type": "LocalScaleViaScreenRes"}]})");
    rt.Step();
    OneCamera& one = *OneCamera::Instance;
    one.SetupCamera();
    ASSERT_TRUE(one.camObjects);
    EXPECT_EQ(one.camObjects->transform().parent(), &one.transform());
    // This separate reference turns false once the object is destroyed, so it shows that teardown
    // removes the object itself.
    engine::Ref<engine::GameObject> made = one.camObjects.get();
    one.TeardownCamera();
    rt.Step();
    EXPECT_FALSE(made);
    // The view is 340 / 32 = 10.625 by 224 / 32 = 7 units, multiplied by the object's own scale: 2
    // x 10.625 = 21.25 and 0.5 x 7 = 3.5.
    EXPECT_EQ(FindObject("Sky")->transform().localScale(), (Vector3{2 * 340.0f / 32, 3.5f, 0}));
}

}  // namespace
