// The mirror tool and its mirrors: one click places a linked pair, either mirror's spot can
// refuse it, and a hero who walks into one is carried out of the other on the trip's timeline,
// once.
#include "tools/mirror/mirror.h"
#include "tools/mirror/mirror_co.h"

#include <cmath>

#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "tools_fixture.h"

namespace tools_test {
namespace {

// Mirrors() skips inactive objects and those already marked for destruction, and keeps the world's
// object order. The tests lean on that order: the mirror on the left comes first.
class MirrorTest : public ToolsTest {
  protected:
    std::vector<Mirror*> Mirrors() {
        std::vector<Mirror*> out;
        for (engine::GameObject* go : engine::World::Current().objects())
            if (!go->destroyRequested() && go->activeInHierarchy())
                if (auto* m = go->GetComponent<Mirror>()) out.push_back(m);
        return out;
    }
    // Runs two frames after the click, so a caller can check the placement as soon as this
    // returns.
    void ClickAt(Vector2 at) {
        cursor = at;
        Click();
        rt.Run(2);
    }
};

TEST_F(MirrorTest, AClickPlacesALinkedPairOneAndAHalfUnitsEitherSide) {
    StartWith("Mirror", 2);
    ClickAt({10, 2});
    ASSERT_EQ(Placed(), 2);
    std::vector<Mirror*> m = Mirrors();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(Vector2(m[0]->transform().position()), Vector2(8.5f, 2));
    EXPECT_EQ(Vector2(m[1]->transform().position()), Vector2(11.5f, 2));
    // The link has to hold in both directions, since a trip may start at either mirror.
    EXPECT_EQ(m[0]->linked.get(), m[1]);
    EXPECT_EQ(m[1]->linked.get(), m[0]);
    EXPECT_EQ(stock->NumTilesLeft(), 1);
}

TEST_F(MirrorTest, EitherMirrorsSpotRefusesThePairButEnemiesAndWhatLiesBetweenDoNot) {
    // With the click at x = 10 the spots are 8.5 and 11.5, so the small boxes are centred on one
    // spot each. The last box covers the click point itself and still refuses nothing, because it
    // ends a unit short of both spots.
    const struct {
        const char* what;
        Vector2 min, max;
        const char* layer;
        bool placed;
    } cases[] = {
        {"wall under the right mirror", {11.2f, 1.7f}, {11.8f, 2.3f}, "Collide", false},
        {"no-placement zone at the left mirror", {8.2f, 1.7f}, {8.8f, 2.3f}, "NoPlacement", false},
        {"enemy at the left mirror", {8.2f, 1.7f}, {8.8f, 2.3f}, "Enemies", true},
        {"wall between the two", {9.5f, 0}, {10.5f, 4}, "Collide", true},
    };
    for (const auto& c : cases) {
        StartWith("Mirror", 2);
        engine::GameObject* obstacle = Box(c.what, c.min, c.max, c.layer, true);
        ClickAt({10, 2});
        EXPECT_EQ(Placed(), c.placed ? 2 : 0) << c.what;
        // A stock of two leaves a unit after a successful click, so the preview still exists and
        // its colour can be compared in both outcomes.
        EXPECT_EQ(bpc->previewRenderer->color, c.placed ? bpc->previewColor : bpc->notPlaceableColor)
            << c.what;
        engine::Destroy(obstacle);
        engine::Destroy(&bpc->gameObject());
        engine::Destroy(&stock->gameObject());
        for (Mirror* m : Mirrors()) engine::Destroy(&m->gameObject());
        // The step lets the requested destructions take effect, so the next case meets no earlier
        // obstacle, mirror, controller or stock.
        rt.Step();
    }
}

// The hero walks into the left mirror of a pair placed across a wall too high to jump.
TEST_F(MirrorTest, TheHeroShrinksIntoOneMirrorWaitsAndGrowsOutOfTheOtherOnce) {
    test_support::MakeGround({-4, -1}, {20, 0});
    Box("Wall", {3.75f, 0}, {4.25f, 4});
    Player* hero = test_support::MakeHeroAt({0, 0});
    StartWith("Mirror", 1);
    ClickAt({4, 0.5f});
    ASSERT_EQ(Placed(), 2);
    Mirror* entry = Mirrors()[0];
    Mirror* exit = Mirrors()[1];

    // The pair stands at x = 2.5 and x = 5.5, on either side of the wall. The hero starts at 0 and
    // walks in by himself, which has to happen within 600 frames.
    ASSERT_TRUE(test_support::StepUntil(rt, [&] { return entry->traveling; }, 600));
    EXPECT_TRUE(exit->traveling && exit->destination);
    EXPECT_TRUE(hero->invincible);
    EXPECT_FALSE(hero->enabled());
    struct Sample {
        float t, scale;
        Vector2 at;
    };
    std::vector<Sample> samples;
    float t = 0;
    // The limit of 4 s keeps a trip that never ends from hanging the test; the assertion after the
    // loop then fails.
    while (entry->traveling && t < 4) {
        rt.Step();
        t += engine::Time::deltaTime;
        samples.push_back({t, hero->transform().localScale().x, hero->transform().position()});
    }
    ASSERT_FALSE(entry->traveling);
    EXPECT_NEAR(t, 3.0f, 0.05f) << "1.25 s in, 0.5 s unseen, 1.25 s out";
    for (const Sample& s : samples) {
        // The sampled windows stop short of the phase changes at 1.25 s, 1.75 s and 3 s, where a
        // frame's offset could put a sample in the wrong phase. Inside this one the scale falls
        // linearly: at 0.5 s it is 1 - 0.4 = 0.6.
        if (s.t < 1.2f) {
            EXPECT_NEAR(s.scale, 1 - s.t / 1.25f, 0.03f) << s.t;
        }
        if (s.t > 1.3f && s.t < 1.7f) {
            EXPECT_EQ(s.scale, 0) << s.t;
            EXPECT_NEAR(s.at.x, 2.5f, 0.1f) << "waits at the entry mirror";
        }
        if (s.t > 1.8f && s.t < 2.95f) {
            // Growth starts at 1.25 + 0.5 = 1.75 s, so halfway through, at 2.375 s, the scale is
            // 0.5.
            EXPECT_NEAR(s.scale, (s.t - 1.75f) / 1.25f, 0.03f) << s.t;
            EXPECT_EQ(s.at, Vector2(5.5f, 0.25f)) << "comes out under the exit mirror";
        }
    }
    EXPECT_EQ(hero->transform().localScale().x, 1);
    EXPECT_TRUE(hero->enabled());
    EXPECT_FALSE(hero->invincible);
    // With both colliders off, the hero standing at the exit can't set off a second trip.
    EXPECT_FALSE(entry->GetComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_FALSE(exit->GetComponent<engine::BoxCollider2D>()->enabled());

    // He walks on behind the wall; the cracked pair shatters and is gone.
    rt.Run(120);
    EXPECT_GT(hero->transform().position().x, 6);
    EXPECT_EQ(hero->state, "walk");
    EXPECT_TRUE(Mirrors().empty());
}

// Both trips use the same hero in mid-air, first falling at 2 and then rising at 2.
TEST_F(MirrorTest, AfterTheTripAFallIsStoppedAndARiseKept) {
    Player* hero = test_support::MakeHeroAt({-10, 5});
    float x = 0;
    for (const float vy : {-2.0f, 2.0f}) {
        x += 20;  // away from the last trip's exit, where the hero stands
        std::string error;
        engine::GameObject* t = rt.loader().Template("Prefabs/Tools/Placed_Mirror", error);
        ASSERT_NE(t, nullptr) << error;
        Mirror* a = engine::Instantiate(*t, Vector3{x, 5, 0})->GetComponent<Mirror>();
        Mirror* b = engine::Instantiate(*t, Vector3{x + 3, 5, 0})->GetComponent<Mirror>();
        // No tool places this pair, so the test has to link it by hand before the trip starts.
        a->linked = b;
        b->linked = a;
        rt.Step();
        a->StartTravel();
        // Set once the trip is under way, so the values checked below are what its end made of
        // these: a vertical -2 becomes 0, 2 stays 2, and the horizontal 1.5 is untouched both
        // times.
        hero->velocity = {1.5f, vy};
        ASSERT_TRUE(test_support::StepUntil(rt, [&] { return !a->traveling; }, 400));
        EXPECT_EQ(hero->velocity.y, vy < 0 ? 0 : vy);
        EXPECT_EQ(hero->velocity.x, 1.5f);
    }
}

}  // namespace
}  // namespace tools_test
