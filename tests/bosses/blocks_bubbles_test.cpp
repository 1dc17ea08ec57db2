// The block breaker on the first boss and the falling tool bubbles of its scene.
#include "boss_world.h"
#include "bosses/first/falling_bubble_pickup.h"
#include "bosses/first/falling_bubble_spawner.h"
#include "bosses/sequencer/break_touched_blocks.h"
#include "engine/physics/box_collider_2d.h"
#include "tools/removers/breakable_object.h"
#include "tools/stock/tile_inventory.h"

namespace boss_test {
namespace {

// The tests start the first boss's fight, then call the breaker directly or overwrite the
// spawner's fields, and compare the result with a table of cases. The rows of a table share one
// live world, so each row first resets what the previous one changed.
constexpr int kSecond = 60;

class BlocksBubblesTest : public BossWorld {
  protected:
    // A destroyed object can still be listed, so its request flag is checked as well as its name.
    int LiveCopies(const std::string& name) {
        int n = 0;
        for (engine::GameObject* go : rt.world().objects())
            if (!go->isTemplate() && !go->destroyRequested() && go->name == name) ++n;
        return n;
    }
};

TEST_F(BlocksBubblesTest, TheBreakerBreaksOnlyLiveBreakableBlocks) {
    ASSERT_NO_FATAL_FAILURE(StartFight());
    auto* breaker = Boss()->gameObject().GetComponentInChildren<BreakTouchedBlocks>();
    ASSERT_NE(breaker, nullptr);
    EXPECT_TRUE(breaker->bossBehavior) << "the boss's breaker breaks through its scene behaviour";
    // Kept aside because the rows without debris clear the breaker's own reference.
    engine::Ref<engine::GameObject> debris = breaker->breakParticle;
    struct {
        const char* what;
        bool breakable, gone, withDebris, breaks;
    } rows[] = {
        {"a breakable block", true, false, true, true},
        {"a breakable block, no debris template", true, false, false, true},
        {"an unbreakable block", false, false, true, false},
        {"an unbreakable block, no debris template", false, false, false, false},
        {"a destroyed block", true, true, true, false},
    };
    float x = 1;
    for (const auto& r : rows) {
        breaker->breakParticle = r.withDebris ? debris : engine::Ref<engine::GameObject>();
        breaker->justBroke = false;
        engine::GameObject* go = Put("Prefabs/Tools/Block", {x, 6});
        engine::Ref<engine::GameObject> block = go;
        auto* bo = go->GetComponent<BreakableObject>();
        ASSERT_NE(bo, nullptr) << "a placed block must be breakable by bosses";
        bo->breakable = r.breakable;
        if (r.gone) engine::Destroy(go);
        // No step runs between the two counts, so their difference is what BreakBlock itself
        // created, whatever debris earlier rows left.
        const int before = LiveCopies("Break Stone(Clone)");
        breaker->BreakBlock(bo);
        EXPECT_EQ(Alive(block), !r.breaks && !r.gone) << r.what;
        EXPECT_EQ(breaker->justBroke, r.breaks) << r.what;
        EXPECT_EQ(LiveCopies("Break Stone(Clone)") - before, r.breaks && r.withDebris ? 1 : 0)
            << r.what;
        rt.Step();
        // The blocks stand at x 1, 2.5, 4, 5.5 and 7, clear of the unbroken ones left by earlier
        // rows.
        x += 1.5f;
    }
}

TEST_F(BlocksBubblesTest, BubblesDropOnlyOnFreePoints) {
    ASSERT_NO_FATAL_FAILURE(StartFight());
    auto* spawner = engine::FindObjectOfType<FallingBubbleSpawner>();
    ASSERT_NE(spawner, nullptr);
    gm->inventory->ClearInventory();
    // High above the ground, so the carriers stay in the air and hold their points.
    struct {
        const char* what;
        std::vector<Vector2> points;
        bool templates;
        int carriers;
    } rows[] = {
        {"two points, three carriers allowed", {{3, 9}, {5, 9}}, true, 2},
        {"no points", {}, true, 0},
        {"no bubble templates", {{3, 9}}, false, 0},
    };
    auto bubbles = spawner->bubbles;
    for (const auto& r : rows) {
        // Old carriers would still hold their points. They are destroyed before the list is
        // cleared, as the list is what leads to them here.
        for (auto& c : spawner->dropped)
            if (c) engine::Destroy(c.get());
        rt.Step();
        spawner->dropped.clear();
        spawner->droppedPt.clear();
        spawner->dropPoints = r.points;
        spawner->bubbles = r.templates ? bubbles : decltype(bubbles){};
        spawner->maxBublesAllowed = 3;
        spawner->cooldownTimer = 0;
        // At 0.05 s, about three frames, the half second below has time for far more than two
        // drops, so a count of 2 shows the limit set by the points.
        spawner->cooldown = 0.05f;
        spawner->initalPause = 0;
        Steps(kSecond / 2);
        EXPECT_EQ(static_cast<int>(spawner->dropped.size()), r.carriers) << r.what;
        // With no templates nothing drops and the point stays free, so rows that expect no
        // carriers are exempt.
        EXPECT_TRUE(spawner->FreePoints().empty() || r.carriers == 0) << r.what;
    }
}

}  // namespace
}  // namespace boss_test
