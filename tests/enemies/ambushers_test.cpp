// The starfish's range and dash, the spider's drop, the coconut's fall and the wrecking ball's
// anchor.
#include "enemies/ambushers/ambushers.h"
#include "enemy_world.h"
#include "engine/render/line_renderer.h"
#include "level/walls/swinging_block.h"
#include "level/walls/wreckingball_anchor.h"

namespace enemy_test {
namespace {

// Puts one ambusher at a time near a hero that does not move and steps frames until its state
// changes. The hero is held in the "fullstopped" state, so distances stay as the test set them.
// Starfish get no gravity and an empty collision mask, which leaves their own moves as the thing
// that shifts them. Tests that loop over cases empty the world and call SetUp again, because the
// services go with the world.
class AmbusherTest : public EnemyWorld {
  protected:
    void SetUp() override { StartServices(); }
    Player* StillHero(Vector2 feet) {
        Player* p = MakeHero(feet);
        p->state = "fullstopped";
        return p;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) rt.Step();
    }
    EnemyStarFish* Star(Vector2 at) {
        auto* s = MakeEnemy<EnemyStarFish>(at);
        s->activeImmediatly = true;
        s->useGravity = false;
        s->collisionMask = {};
        return s;
    }
};

TEST_F(AmbusherTest, AStarfishWindsUpOnlyInsideItsRange) {
    Ground({-30, -1}, {30, 0});
    for (float d : {4.4f, 4.5f}) {
        SCOPED_TRACE(d);
        engine::World::Current().DestroyAll();
        SetUp();
        // The ground laid before the loop went with the emptied world, so it is laid again for
        // each distance.
        Ground({-30, -1}, {30, 0});
        StillHero({d, 0});
        EnemyStarFish* s = Star({0, 1});
        Steps(3);
        // The range is exclusive: a hero 4.4 units to the side sets off the wind-up, one at
        // exactly 4.5 does not.
        EXPECT_EQ(s->state, d < 4.5f ? "preAttack" : "normal");
    }
}

TEST_F(AmbusherTest, AStarfishCantBeStompedInTheLastPartOfItsDashAndThenRests) {
    Ground({-30, -1}, {30, 0});
    StillHero({3, 0});
    EnemyStarFish* s = Star({0, 3});
    ASSERT_GT(FramesUntil([&] { return s->state == "attack"; }), 0);
    EXPECT_TRUE(s->squishable);
    // 30 % of the 0.75 s dash is 13.5 frames.
    Steps(12);
    EXPECT_TRUE(s->squishable);
    // Twelve steps end 1.5 frames before the 13.5 mark and fifteen end 1.5 frames after it, so a
    // frame of rounding can't change either result.
    Steps(3);
    EXPECT_FALSE(s->squishable);
    ASSERT_GT(FramesUntil([&] { return s->state == "idle"; }, 400), 0);
    EXPECT_TRUE(s->squishable);
    // The hero is still where the first dash was set off, yet five seconds later the starfish has
    // not started another.
    Steps(300);
    EXPECT_EQ(s->state, "idle");
}

TEST_F(AmbusherTest, ASpiderEndsExactlyItsDropBelowItsStart) {
    StillHero({10, 0});
    auto* sp = MakeEnemy<EnemySpider>({0, 5});
    sp->activeImmediatly = true;
    sp->collisionMask = {};
    sp->dropDistance = -1;  // the sign is ignored
    ASSERT_GT(FramesUntil([&] { return sp->state == "hang"; }), 0);
    // Half a second more shows that the spider rests at its end point. The comparison is exact, so
    // the drop must finish on 5 - 1 = 4 and not one frame's travel past it; the thread's last
    // point must match.
    Steps(30);
    EXPECT_EQ(sp->transform().position().y, 4.0f);
    EXPECT_EQ(sp->line->positions.back().y, 4.0f);
}

TEST_F(AmbusherTest, ACoconutShakesForAHeroAtExactlyItsRangeAndFallsFromItsPoint) {
    Ground({-30, -1}, {1, 0});  // a pit from x = 1 on
    StillHero({0, 0});
    // Three units to the side of the hero, exactly at the range, which is inclusive here, unlike
    // the starfish's. The ground ends at x = 1, so nothing lies below.
    auto* c = MakeEnemy<EnemyCoconut>({3, 3});
    c->activeImmediatly = true;
    rt.Step();
    Steps(2);
    EXPECT_EQ(c->state, "shake");
    ASSERT_GT(FramesUntil([&] { return c->state == "fall"; }), 0);
    // Shaking moves the coconut about, so it has to be back on its own x when the fall begins.
    EXPECT_EQ(c->transform().position().x, 3.0f);
    Steps(240);
    EXPECT_FALSE(c->gameObject().destroyRequested());  // nothing to land on over the pit
}

TEST_F(AmbusherTest, TheAnchorStopsItsBallOnceItsEnemyIsDeadButNotWhenItIsGone) {
    for (bool removed : {false, true}) {
        SCOPED_TRACE(removed);
        engine::World::Current().DestroyAll();
        SetUp();
        StillHero({10, 0});
        engine::GameObject* ball = engine::GameObject::Create("Ball");
        ball->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
        auto* block = ball->AddComponent<SwingingBlock>();
        auto* rider = MakeEnemy<CountingEnemy>({0, 2});
        auto* anchor = engine::GameObject::Create("Anchor")->AddComponent<EnemyWreckingballAnchor>();
        anchor->swingingBlock = block;
        anchor->enemy = rider;
        Steps(2);
        if (removed)
            engine::Destroy(&rider->gameObject());
        else
            rider->dead = true;
        Steps(2);
        // A rider that is dead but still there switches the block off; one that was destroyed
        // leaves it swinging. An empty reference must therefore not be read as a dead enemy.
        EXPECT_EQ(block->turnedOff, !removed);
    }
}

}  // namespace
}  // namespace enemy_test
