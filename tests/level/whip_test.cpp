// The whip from its shipped template, and the grab handle's hold on the pointer: the swing's
// radius, the shrinking amplitude, a paused swing, the release, and the handle's second clearing
// of the pointer's claim.
#include <cmath>

#include "level/buttons/controller_button.h"
#include "level/grab/grabbale_object.h"
#include "level/ropes/rope_geometry.h"
#include "level/ropes/whip.h"
#include "level_world.h"

namespace level_test {
namespace {

// Tests the whip's swing by writing its fields and calling `Swing` directly with a chosen
// `deltaTime`, and its start, latch and removal by stepping the world. `WhipAt` gives most tests a
// hero on the ground, a hook and a started whip. The last tests check the rope's angle helpers,
// and the grab handle, which shares the cursor's `cantPlaceObj` claim with buttons and must not
// wipe out a claim made by one of them.
class Whips : public LevelWorld {
  protected:
    Whips() { StartServices(); }
    ~Whips() override { engine::Time::timeScale = 1; }

    // The hero standing at `feet` and the shipped whip made at a hook at `hook`, started.
    Whip* WhipAt(Vector2 feet, Vector2 hook, float whipLength = 3) {
        hero = MakeHero(feet);
        Ground({-10, feet.y - 1}, {10, feet.y});
        engine::GameObject* h = engine::GameObject::Create("Hook");
        h->transform().SetPosition({hook.x, hook.y, 0});
        std::string error;
        engine::GameObject* t = rt.loader().Template("Prefabs/Ropes/Whip", error);
        EXPECT_NE(t, nullptr) << error;
        Whip* w = engine::Instantiate(*t)->GetComponent<Whip>();
        w->AttachTo(*h);
        // Goes in as the longest length allowed; the step below replaces it with the radius of the
        // swing, so both this and the hook must be set before it.
        w->whipLength = whipLength;
        rt.Step();
        return w;
    }

    Player* hero = nullptr;
};

TEST_F(Whips, TheSwingRadiusIsTheHandsDistanceToTheHookButAtLeastOneUnit) {
    // 1.5 is kept, 0.5 is raised to the least radius of 1, and 4 is cut to the whip's length of 3.
    struct Case {
        float handToHook, radius;
    } cases[] = {{1.5f, 1.5f}, {0.5f, 1}, {4, 3}};
    for (const Case& c : cases) {
        // The hand is half a unit above the feet at (0, 1).
        Whip* w = WhipAt({0, 1}, {0, 1.5f + c.handToHook});
        EXPECT_FLOAT_EQ(w->whipLength, c.radius) << c.handToHook;
        engine::Destroy(&w->gameObject());
        engine::Destroy(&hero->gameObject());
        rt.Step();
    }
}

TEST_F(Whips, TheAmplitudeGrowsByFiveAtTheFirstBottomThenShrinksByTheFriction) {
    Whip* w = WhipAt({0, 1}, {2, 3.5f});
    w->lached = true;
    w->state = "swing";
    w->swingMaxDeg = 40;
    w->timer = 0;
    // Two units straight below the hook.
    w->endPt = w->attachPt + Vector2{0, -2};
    std::vector<float> seen{w->swingMaxDeg};
    // Set by hand because `Swing` is called here without the world's steps.
    engine::Time::deltaTime = 1.0f / 60;
    for (int i = 0; i < 60 * 4 && seen.size() < 4; ++i) {
        w->Swing();
        // Keeps only changes of the amplitude, so each entry after the first is one change made by
        // the swing.
        if (w->swingMaxDeg != seen.back()) seen.push_back(w->swingMaxDeg);
    }
    ASSERT_EQ(seen.size(), 4u);
    // 40 + 5 is 45, then each pass keeps four fifths: 45 * 0.8 is 36 and 36 * 0.8 is 28.8.
    EXPECT_FLOAT_EQ(seen[1], 45);
    EXPECT_FLOAT_EQ(seen[2], 36);
    EXPECT_FLOAT_EQ(seen[3], 28.8f);

    // Never below the hook's minimum.
    w->minSwingAngle = 25;
    // The next cut would give 28.8 * 0.8, about 23, which the minimum holds at 25.
    for (int i = 0; i < 60 * 3; ++i) w->Swing();
    EXPECT_FLOAT_EQ(w->swingMaxDeg, 25);
}

TEST_F(Whips, APausedSwingKeepsAFiniteVelocity) {
    Whip* w = WhipAt({0, 1}, {2, 3.5f});
    w->lached = true;
    w->swingMaxDeg = 40;
    w->endPt = w->attachPt + Vector2{0, -2};
    engine::Time::deltaTime = 1.0f / 60;
    for (int i = 0; i < 10; ++i) w->Swing();
    const Vector2 moving = w->swingVelocity;
    // A distance divided by this would not be finite, so a paused frame has to leave the last
    // velocity as it was.
    engine::Time::deltaTime = 0;
    w->Swing();
    EXPECT_TRUE(std::isfinite(w->swingVelocity.x) && std::isfinite(w->swingVelocity.y));
    EXPECT_EQ(w->swingVelocity, moving);
}

TEST_F(Whips, ANearlyStillReleaseJumpsAlongTheFacingWithTheBiggerSideBoost) {
    Whip* w = WhipAt({0, 1}, {2, 3.5f});
    hero->state = "whip";
    w->swingVelocity = {0.5f, 1};
    // Turns empty once the whip is destroyed, which is checked after the step that follows the
    // release.
    engine::Ref<engine::GameObject> whipObject = &w->gameObject();
    w->Release();
    EXPECT_EQ(hero->state, "jump");
    EXPECT_FALSE(hero->noCollisions);
    EXPECT_FLOAT_EQ(hero->velocity.x, 2.75f) << "vx dropped, 2.75 x the added x speed";
    EXPECT_FLOAT_EQ(hero->velocity.y, 1 * 5 + 2);
    rt.Step();
    EXPECT_FALSE(whipObject);
}

TEST_F(Whips, AnAirborneHeroIsLiftedAndLatchesWithoutTheHitStop) {
    // No ground is made in this test, so the hero is in the air when the whip starts.
    hero = MakeHero({0, 4});
    engine::GameObject* h = engine::GameObject::Create("Hook");
    h->transform().SetPosition({2, 6, 0});
    std::string error;
    Whip* w = engine::Instantiate(*rt.loader().Template("Prefabs/Ropes/Whip", error))
                  ->GetComponent<Whip>();
    w->AttachTo(*h);
    rt.Run(2);
    EXPECT_FALSE(w->grounded);
    EXPECT_TRUE(StepUntil([&] { return w->lached; }, 60));
    // Wind-up and throw only: 0.4 s, no 0.15 s of shaking.
    EXPECT_LE(rt.framesRun(), 2 + 26);
}

TEST_F(Whips, SegmentSpritesTurnInStepsOf22Degrees) {
    for (float a : {-90.0f, -45.0f, 0.0f, 10.0f, 33.0f, 120.0f})
        EXPECT_FLOAT_EQ(std::fmod(rope_geometry::SteppedRotation(a, 22), 22.0f), 0) << a;
    EXPECT_FLOAT_EQ(rope_geometry::SteppedRotation(-90, 22), 0);
    // The steps start from -90, which gives 0; an angle of 0 is 90 further on and falls back to
    // 88, four steps of 22.
    EXPECT_FLOAT_EQ(rope_geometry::SteppedRotation(0, 22), 88);
    EXPECT_FLOAT_EQ(rope_geometry::UpAngle({1, 0}), -90);
    // A vector without length has no direction and is given 0.
    EXPECT_FLOAT_EQ(rope_geometry::UpAngle({0, 0}), 0);
}

TEST_F(Whips, TheHandlesLateClearingLeavesAClaimAnotherObjectMadeSince) {
    engine::GameObject* go = engine::GameObject::Create("Handle");
    go->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
    auto* grab = go->AddComponent<GrabbaleObject>();
    engine::GameObject* b = engine::GameObject::Create("Button");
    b->transform().SetPosition({5, 0, 0});
    b->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
    auto* button = b->AddComponent<ControllerButton>();
    PointAt({0, 0});
    rt.Run(2);
    EXPECT_TRUE(grab->over);
    EXPECT_TRUE(cursor->cantPlaceObj);
    // Off the handle, then within 0.05 s onto the button, which claims the pointer.
    PointAt({2.5f, 3});
    rt.Step();
    EXPECT_FALSE(grab->over);
    EXPECT_FALSE(cursor->cantPlaceObj);
    PointAt({5, 0});
    // One frame, about 0.017 s, after leaving the handle, so its second clearing is still to come
    // when the button makes its claim.
    rt.Step();
    ASSERT_TRUE(button->over);
    rt.Run(10);
    EXPECT_TRUE(cursor->cantPlaceObj) << "one click must not both press the button and place";

    // With nothing hovered, the late clearing clears a claim left behind.
    PointAt({0, 0});
    rt.Run(2);
    PointAt({2.5f, 3});
    rt.Step();
    // Stands for a claim nobody holds any more: nothing is hovered, so the late clearing within
    // the next 10 frames must remove it.
    cursor->cantPlaceObj = true;
    rt.Run(10);
    EXPECT_FALSE(cursor->cantPlaceObj);
}

}  // namespace
}  // namespace level_test
