// Ropes, the platforms tied to them and the walkable rope, from the shipped templates: pinning
// and stopped time, the reach of a tied platform and its grace out of view, the sinking step,
// the rope drawn with the tool's pointer, and its release.
#include <cmath>

#include "engine/physics/polygon_collider_2d.h"
#include "engine/platform/log.h"
#include "level/grab/dragable_platform.h"
#include "level/grab/grabbale_object.h"
#include "level/ropes/rope.h"
#include "level/ropes/rope_attached.h"
#include "level/ropes/walkable_rope.h"
#include "level_world.h"
#include "tools/held/walkable_rope_co.h"
#include "tools/register_tool_types.h"

namespace level_test {
namespace {

class Ropes : public LevelWorld {
  protected:
    Ropes() { StartServices(); }
    ~Ropes() override { engine::Time::timeScale = 1; }

    engine::GameObject* Make(const std::string& path, Vector2 at) {
        std::string error;
        engine::GameObject* t = rt.loader().Template(path, error);
        EXPECT_NE(t, nullptr) << error;
        return t ? engine::Instantiate(*t, Vector3{at.x, at.y, 0}) : nullptr;
    }

    // The camera's view: a box of `half` around `centre`.
    void View(Vector2 centre, Vector2 half) {
        cam->transform().SetPosition({centre.x, centre.y, -10});
        cam->cameraBounds = {{centre.x, centre.y, 0}, {half.x, half.y, 0}};
    }

    // A hanging rope from its anchor at `anchor` to a draggable platform at `plat`.
    RopeAttached* TiedPlatform(Vector2 anchor, Vector2 plat, const char* platform) {
        engine::GameObject* p = Make(std::string("Prefabs/Ropes/") + platform, plat);
        auto* rope = Make("Prefabs/Ropes/Hanging_Rope", anchor)->GetComponent<RopeAttached>();
        // What the level's link from the rope to its platform gives the rope when it wakes.
        rope->endTwoAttach = p;
        rope->platform = p->GetComponent<DragablePlatform>();
        rope->grabbale = p->GetComponent<GrabbaleObject>();
        rope->grabbale->rope = rope;
        // Only the rope's view test wakes the platform here, not the camera's distance.
        rope->platform->activateDistance = -1;
        return rope;
    }
};

TEST_F(Ropes, ARopePinnedAtEndOneKeepsItsFirstSegmentAndFreezesWhenTimeStops) {
    engine::GameObject* anchor = engine::GameObject::Create("Anchor");
    anchor->transform().SetPosition({1, 4, 0});
    engine::GameObject* go = engine::GameObject::Create("Rope");
    auto* rope = go->AddComponent<Rope>();
    rope->endOneAttach = anchor;
    rope->buildRopeInXAsWell = true;  // laid out diagonally, so it swings
    rt.Run(20);
    ASSERT_EQ(rope->ropeSegments.size(), 7u);
    EXPECT_EQ(rope->ropeSegments[0].posNow, Vector2(1, 4));
    const Vector2 swinging = rope->GetEndPoint();

    engine::Time::timeScale = 0;
    rt.Run(30);
    EXPECT_EQ(rope->ropeSegments[0].posNow, Vector2(1, 4));
    const Vector2 frozen = rope->GetEndPoint();
    rt.Run(30);
    EXPECT_EQ(rope->GetEndPoint(), frozen) << "a stopped rope keeps its shape";
    EXPECT_NE(frozen, swinging);

    // A frame that took no real time changes nothing, the carried velocity included.
    engine::Time::timeScale = 1;
    rt.Run(3);
    std::vector<Rope::RopeSegment> before = rope->ropeSegments;
    rt.Step(0);
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(rope->ropeSegments[i].posNow, before[i].posNow) << i;
        EXPECT_EQ(rope->ropeSegments[i].posOld, before[i].posOld) << i;
    }
    EXPECT_TRUE(std::isfinite(rope->GetEndPoint().y));
}

TEST_F(Ropes, ASegmentLookupOutsideTheRopeIsRefusedWithALogLine) {
    engine::LogCapture log;
    engine::GameObject* go = engine::GameObject::Create("Rope");
    auto* rope = go->AddComponent<Rope>();
    rt.Step();
    EXPECT_NE(rope->GetSegementObject(6), nullptr);
    EXPECT_EQ(rope->GetSegementObject(7), nullptr);
    EXPECT_EQ(rope->GetSegementObject(-1), nullptr);
    EXPECT_TRUE(log.Contains("Rope segment 7 is outside the rope's 7 segments"));
}

TEST_F(Ropes, APlatformDraggedPastTheRopesReachStaysOnItsCircle) {
    View({0, 2}, {20, 20});
    RopeAttached* rope = TiedPlatform({0, 6}, {0, 3}, "Dragable_Platform");
    auto* platform = rope->platform.get();
    ASSERT_NE(platform, nullptr);
    rt.Run(3);
    EXPECT_FLOAT_EQ(rope->maxDist, 4);  // 8 segments of 0.5
    GrabbaleObject* grab = platform->grab.get();
    ASSERT_NE(grab, nullptr);
    grab->held = true;
    grab->goalPos = {10, 6};  // far out to the right
    PointAt({10, 6});
    for (int i = 0; i < 60; ++i) {
        rt.Step();
        grab->held = true;  // no press is held in this test; the handle would let go
        const Vector2 first = rope->ropeSegments.front().posNow;
        ASSERT_LE((rope->GetGoalPos() - first).magnitude(), 4 + 1e-3f) << "frame " << i;
        const float dist = Vector3::Distance(platform->transform().position(), Vector3{0, 6, 0});
        ASSERT_LE(dist, 4.5f + 1e-3f) << "frame " << i;
    }
    EXPECT_NEAR(platform->transform().position().x, 4, 0.05f) << "on the circle towards the goal";
    EXPECT_NEAR(platform->transform().position().y, 6, 0.05f);
}

TEST_F(Ropes, ARopeOutOfViewRunsForASecondThenStopsAndWakesWhenSeenAgain) {
    View({0, 2}, {5, 4});
    RopeAttached* rope = TiedPlatform({0, 6}, {0, 3}, "Dragable_Platform");
    rt.Run(3);
    EXPECT_TRUE(rope->active);
    EXPECT_TRUE(rope->platform->active);
    View({100, 2}, {5, 4});
    int ranFor = 0;
    while (rope->active && ranFor < 200) {
        rt.Step();
        ++ranFor;
    }
    EXPECT_NEAR(ranFor, 60, 2) << "one second of grace at 60 frames a second";
    EXPECT_FALSE(rope->platform->active);
    View({0, 2}, {5, 4});
    rt.Step();
    EXPECT_TRUE(rope->platform->active) << "the platform wakes first";
    EXPECT_FALSE(rope->active);
    rt.Step();
    EXPECT_TRUE(rope->active) << "the rope follows a frame later";
}

TEST_F(Ropes, LooseDraggablePlatformsSinkAFixedStepAFrameAndTheConstructionOneKeepsItsHeight) {
    Ground({-10, -1}, {10, 0});
    auto* plain =
        Make("Prefabs/Ropes/Dragable_Platform", {-4, 3})->GetComponent<DragablePlatform>();
    auto* building = Make("Prefabs/Ropes/Dragable_Construction_Platform", {4, 3})
                         ->GetComponent<DragablePlatform>();
    rt.Run(2);
    const float y0 = plain->transform().position().y;
    rt.Run(10);
    EXPECT_NEAR(y0 - plain->transform().position().y, 0.5f, 1e-4f) << "0.05 a frame, not a second";
    rt.Run(120);
    EXPECT_NEAR(plain->transform().position().y, 0.25f, 0.04f) << "it rests on the ground";

    // Held, the construction platform follows the pointer sideways only.
    GrabbaleObject* grab = building->grab.get();
    const float yb = building->transform().position().y;
    for (int i = 0; i < 10; ++i) {
        grab->held = true;
        grab->goalPos = {6, 5};
        rt.Step();
    }
    EXPECT_NEAR(building->transform().position().x, 6, 1e-3f);
    EXPECT_NEAR(building->transform().position().y, yb, 0.06f);
}

class WalkableRopes : public Ropes {
  protected:
    WalkableRopes() { RegisterToolTypes(); }

    // The shipped rope as the tool makes it: started at `start`, the pointer at `pointer`.
    WalkableRope* Drawn(Vector2 start, Vector2 pointer) {
        PointAt(start);
        auto* rope = Make("Prefabs/Ropes/Walkable_Rope", {0, 0})->GetComponent<WalkableRope>();
        std::string error;
        engine::GameObject* t = rt.loader().Template("Prefabs/Tools/Walkable_Rope", error);
        EXPECT_NE(t, nullptr) << error;
        tool = t->GetComponent<WalkableRopeCO>();
        rope->Begin(*tool, start);
        PointAt(pointer);
        return rope;
    }
    WalkableRopeCO* tool = nullptr;
};

TEST_F(WalkableRopes, TheLongestRopeHoldsItsEndAndThePointerAtItsReach) {
    WalkableRope* rope = Drawn({0, 2}, {6, 2});
    rope->maxRopeDist = 4;
    rt.Run(3);
    // Pinned there at every pass; the last pass's pull moves it a little.
    EXPECT_NEAR(rope->GetEndPoint().x, 4, 0.1f);
    EXPECT_NEAR(rope->GetEndPoint().y, 2, 0.1f);
    EXPECT_NEAR(cursor->cursorPos.x, 4, 1e-4f) << "the pointer is held at the rope's reach";
    EXPECT_NEAR(cursor->cursorPos.y, 2, 1e-4f);
    EXPECT_EQ(rope->ropeSegments.front().posNow, Vector2(0, 2));
}

TEST_F(WalkableRopes, AReleasedRopeStopsBeingSolidAtOnceAndGoesAfterOneAndAHalfSeconds) {
    WalkableRope* rope = Drawn({0, 2}, {4, 2});
    rt.Run(3);
    auto* col = rope->GetComponent<engine::PolygonCollider2D>();
    ASSERT_NE(col, nullptr);
    EXPECT_TRUE(col->enabled());
    engine::Ref<engine::GameObject> ropeObject = &rope->gameObject();
    rope->Release();
    EXPECT_FALSE(col->enabled());
    const Vector2 end = rope->GetEndPoint();
    rt.Run(60 + 25);  // 1.42 s
    ASSERT_TRUE(ropeObject);
    EXPECT_LT(rope->GetEndPoint().y, end.y) << "unpinned, it falls";
    rt.Run(10);
    EXPECT_FALSE(ropeObject);
}

TEST_F(WalkableRopes, ARopeDrawnStraightUpCarriesNoOne) {
    Player* hero = MakeHero({0.5f, 1});
    WalkableRope* rope = Drawn({0, 1}, {0, 4});
    rt.Run(2);
    rope->playerOnRope = true;
    const Vector3 at = hero->transform().position();
    rope->PreSimulate();
    EXPECT_EQ(rope->indexPlayerPos, -1);
    rope->PostSimulate();
    EXPECT_EQ(hero->transform().position(), at);
}

}  // namespace
}  // namespace level_test
