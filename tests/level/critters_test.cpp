// The caterpillar, the butterfly and the short-lived hit box, from their shipped templates: one
// caterpillar to a level, the food it chooses and when it eats, how its parts keep their gap,
// which parts have legs; where a butterfly may go and how long it rests; when a blast touches.
#include <algorithm>
#include <cmath>

#include "cannons_world.h"
#include "engine/physics/box_collider_2d.h"
#include "level/critters/butterfly.h"
#include "level/critters/caterpillar_head.h"
#include "level/critters/timed_hitbox.h"
#include "tools/placing/tool_links.h"
#include "tools/register_tool_types.h"

namespace level_test {
namespace {

class CritterTest : public CannonsWorld {
  protected:
    CritterTest() { RegisterToolTypes(); }
    CaterpillarHead* MakeCaterpillar(Vector2 at) {
        return Make<CaterpillarHead>("Prefabs/Level/Caterpillar", at);
    }
    // A berry as the berry tool places it: the template's copy, which reports itself when it
    // wakes through the game's own link.
    engine::GameObject* PlaceBerry(Vector2 at) {
        return Make("Prefabs/Tools/Caterpillar_Berry", at);
    }
};

TEST_F(CritterTest, ASecondHeadRemovesItselfAndTheFirstKeepsItsBody) {
    CaterpillarHead* first = MakeCaterpillar({0, 0});
    Frames(1);
    engine::Ref<engine::GameObject> second = Make("Prefabs/Level/Caterpillar", {5, 0});
    Frames(2);
    EXPECT_FALSE(second);
    EXPECT_EQ(CaterpillarHead::Instance.get(), first);
    EXPECT_EQ(Live("segment ").size(), 4u) << "only the first head built a body";
}

TEST_F(CritterTest, ADestroyedHeadLeavesNoCaterpillarAndBerriesArePlainObjects) {
    ConnectCaterpillarBerries();
    CaterpillarHead* head = MakeCaterpillar({0, 0});
    Frames(1);
    engine::Destroy(&head->gameObject());
    Frames(1);
    EXPECT_FALSE(CaterpillarHead::Instance);
    engine::Ref<engine::GameObject> berry = PlaceBerry({1, 0});
    Frames(30);
    EXPECT_TRUE(berry) << "a berry with no caterpillar stays where it was placed";
}

TEST_F(CritterTest, ABerryAddedTwiceIsListedOnceAndATieGoesToTheFirstPlaced) {
    CaterpillarHead* head = MakeCaterpillar({0, 0});
    Frames(1);
    engine::GameObject* right = engine::GameObject::Create("right");
    right->transform().SetPosition({2, 0, 0});
    engine::GameObject* left = engine::GameObject::Create("left");
    left->transform().SetPosition({-2, 0, 0});
    head->AddBerry(right->transform());
    head->AddBerry(right->transform());
    EXPECT_EQ(head->food.size(), 1u);
    head->AddBerry(left->transform());
    EXPECT_EQ(head->food.size(), 2u);
    EXPECT_EQ(head->follow.get(), right);
    EXPECT_EQ(head->currentFood, 0);
}

TEST_F(CritterTest, TheHeadEatsOnlyOnceStoppedWithinReachOfItsBerry) {
    CaterpillarHead* head = MakeCaterpillar({0, 0});
    Frames(1);
    const struct {
        float dist;
        bool stopped, eaten;
    } cases[] = {{0.04f, true, true}, {0.06f, true, false}, {0.04f, false, false}};
    for (const auto& k : cases) {
        engine::GameObject* berry = engine::GameObject::Create("berry");
        const Vector3 p = head->transform().position();
        berry->transform().SetPosition({p.x + k.dist, p.y, 0});
        head->food.clear();
        head->AddBerry(berry->transform());
        head->stopped = k.stopped;
        head->Head();
        EXPECT_EQ(berry->destroyRequested(), k.eaten) << k.dist << (k.stopped ? " stopped" : " moving");
        if (k.eaten) {
            EXPECT_TRUE(head->food.empty());
            EXPECT_EQ(head->follow.get(), &head->gameObject()) << "with nothing left it stays";
        } else {
            engine::Destroy(berry);
        }
        Frames(1);
    }
}

// The game's own link: berries placed with the berry tool are crawled to and eaten, the nearer
// one first.
TEST_F(CritterTest, PlacedBerriesAreEatenOneAfterAnother) {
    ConnectCaterpillarBerries();
    CaterpillarHead* head = MakeCaterpillar({0, 0});
    Frames(1);
    engine::Ref<engine::GameObject> far = PlaceBerry({-3, 1});
    engine::Ref<engine::GameObject> near = PlaceBerry({0, 1.5f});
    Frames(1);
    ASSERT_EQ(head->food.size(), 2u);
    ASSERT_TRUE(FramesUntil([&] { return !near; }, 600));
    EXPECT_TRUE(far);
    EXPECT_LT(Vector2::Distance(Vector2(head->transform().position()), {0, 1.5f}), 0.05f);
    ASSERT_TRUE(FramesUntil([&] { return !far; }, 600));
    EXPECT_TRUE(head->food.empty());
}

TEST_F(CritterTest, APartKeepsAGridGapOfThreeTenthsAndBacksUpWhenCloser) {
    engine::GameObject* lead = engine::GameObject::Create("lead");
    lead->transform().SetPosition({0, 0, 0});
    const struct {
        Vector2 at, expect;
    } cases[] = {{{0.2f, 0}, {0.3f, 0}},       // too close: backs away along x
                 {{1, 0}, {0.3f, 0}},          // far behind: catches up
                 {{0.5f, 0.5f}, {0, 0.3f}}};   // x first, then y, to the grid gap
    for (const auto& k : cases) {
        CaterpillarSegement* part = Make<CaterpillarSegement>("Prefabs/Level/Caterpillar_Segment", k.at);
        part->limitBySpeed = false;
        part->follow = lead;
        Frames(2);
        const Vector3 p = part->transform().position();
        EXPECT_NEAR(std::fabs(p.x) + std::fabs(p.y), 0.3f, 1e-4f) << k.at;
        EXPECT_NEAR(p.x, k.expect.x, 1e-4f) << k.at;
        EXPECT_NEAR(p.y, k.expect.y, 1e-4f) << k.at;
        engine::Destroy(&part->gameObject());
    }
}

TEST_F(CritterTest, OfFivePartsTheFirstAndThirdBehindTheHeadHaveLegs) {
    for (bool allLegs : {false, true}) {
        CaterpillarHead* head = MakeCaterpillar({0, 0});
        head->allLegs = allLegs;
        Frames(1);
        ASSERT_EQ(head->segments.size(), 5u);
        for (size_t i = 1; i < 5; ++i) {
            auto* part = head->segments[i]->GetComponent<CaterpillarSegement>();
            EXPECT_EQ(part->legs, allLegs || i % 2 == 1) << "part " << i;
            EXPECT_EQ(part->sortOrder, -static_cast<int>(i));
            EXPECT_EQ(head->segments[i]->name, "segment " + std::to_string(i));
        }
        for (auto& s : head->segments) engine::Destroy(s.get());
        Frames(1);
    }
}

TEST_F(CritterTest, AButterflyStaysWithinItsRangeAndRestsAFifthToHalfASecond) {
    Butterfly* b = Make<Butterfly>("Prefabs/Level/Butterfly", {3, 4});
    Frames(1);
    float farthest = 0;
    int still = 0, rests = 0;
    Vector2 last(b->transform().position());
    for (int i = 0; i < 60 * 60; ++i) {
        Frames(1);
        const Vector2 p(b->transform().position());
        farthest = std::max(farthest, Vector2::Distance(p, {3, 4}));
        if (p.x == last.x && p.y == last.y) {
            ++still;
        } else if (still > 0) {
            EXPECT_GE(still, 0.15f * 60 - 1) << "rest " << rests;
            EXPECT_LE(still, 0.5f * 60 + 1) << "rest " << rests;
            ++rests;
            still = 0;
        }
        last = p;
    }
    EXPECT_LE(farthest, 3.5f + 1e-3f);
    EXPECT_GT(farthest, 1.5f) << "it wanders";
    EXPECT_GT(rests, 10);
}

// The cannon's blast carries a timed hit box: it touches in its first tenth of a second only.
TEST_F(CritterTest, ATimedHitBoxTouchesOnlyInItsFirstTenthOfASecond) {
    engine::GameObject* bang = Make("Prefabs/Level/Cannon_Bang", {0, 0});
    auto* box = bang->GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(bang->GetComponent<TimedHitbox>(), nullptr);
    Frames(5);  // 0.083 s
    EXPECT_TRUE(box->enabled());
    Frames(2);  // 0.117 s
    EXPECT_FALSE(box->enabled());
}

}  // namespace
}  // namespace level_test
