// The ground walkers: turning at walls and ledges, the tribe's walk/idle rhythm, the worker's
// stomp that only flattens, and the skeleton's own frame on a turned stage.
#include "enemies/walkers/walkers.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "enemy_world.h"

namespace enemy_test {
namespace {

// Follows ground walkers on a platform from x -4 to 4 and checks where they turn, pause, get
// flattened or stand still. The hero waits at x -20, away from the platform, so that he does not
// touch them. Most tests set the facing and the active flag before the first step and then compare
// positions after a known number of frames. The skeleton's frame test instead writes the collision
// flags by hand and calls the conversion directly.
class WalkerTest : public EnemyWorld {
  protected:
    void SetUp() override {
        StartServices();
        Ground({-4, -1}, {4, 0});
        hero = MakeHero({-20, 0});
        hero->state = "fullstopped";
    }
    Player* hero = nullptr;
};

TEST_F(WalkerTest, AWalkerTurnsAtAWallAndAtALedgeOnlyWhenToldTo) {
    struct Case {
        const char* name;
        bool stopAtEdges;
        bool wall;
        float startX, facing;
        bool turns;
    };
    const Case cases[] = {
        {"wall ahead", false, true, 3.3f, 1, true},
        {"ledge, stopAtEdges", true, false, 3.3f, 1, true},
        {"ledge, walks off", false, false, 3.3f, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The wall stands exactly where the platform ends, so the same start serves both the wall
        // and the open ledge.
        engine::GameObject* wall = c.wall ? Ground({4, 0}, {5, 3}) : nullptr;
        auto* e = MakeEnemy<EnemyWalking>({c.startX, 0});
        e->stopAtEdges = c.stopAtEdges;
        e->facing = c.facing;
        e->activeImmediatly = true;
        rt.Run(60);
        EXPECT_EQ(e->facing < 0, c.turns);
        // A walker that turned is still at ground height after one second, and one that went over
        // the edge has dropped below it.
        EXPECT_EQ(e->transform().position().y > -0.01f, c.turns);
        engine::Destroy(&e->gameObject());
        // A wall left standing would block the ledge in the next cases.
        if (wall) engine::Destroy(wall);
        rt.Step();
    }
}

TEST_F(WalkerTest, TwoSoldiersMeetingBothTurn) {
    auto* a = MakeEnemy<EnemyToySoldier>({-1, 0});
    auto* b = MakeEnemy<EnemyToySoldier>({1, 0});
    a->facing = 1;
    b->facing = -1;
    a->activeImmediatly = b->activeImmediatly = true;
    rt.Run(120);
    EXPECT_LT(a->facing, 0);
    EXPECT_GT(b->facing, 0);
    // Turning alone would not rule out that they had passed through each other; their order must
    // be kept too.
    EXPECT_LT(a->transform().position().x, b->transform().position().x);
}

TEST_F(WalkerTest, TheTribeStandsOneSecondWalksTwoAndStandsOneAgain) {
    auto* e = MakeEnemy<EnemyTribe>({-2, 0});
    e->facing = 1;
    e->activeImmediatly = true;
    rt.Step();  // wakes
    // Each call runs on from the last, so the readings fall at frames 55, 65, 175, 185 and 235
    // after waking. Their order cannot be changed.
    auto xAt = [&](int frames) {
        rt.Run(frames);
        return e->transform().position().x;
    };
    float x0 = e->transform().position().x;
    EXPECT_NEAR(xAt(55), x0, 1e-4);  // still in its first pause
    float x1 = xAt(10);
    float x2 = xAt(110);  // walking
    // 110 frames at 0.75 units per second make 1.375 units.
    EXPECT_NEAR(x2 - x1, 110 / 60.0f * 0.75f, 0.05f);
    float x3 = xAt(10);   // the walk ends near 3 s
    float x4 = xAt(50);   // paused again
    EXPECT_NEAR(x4, x3, 1e-4);
    EXPECT_EQ(e->state, "idle");
}

TEST_F(WalkerTest, ADeadEndLedgeTurnsTheWorkerAtMostOneGatePeriodLate) {
    auto* e = MakeEnemy<EnemyConstructionGuy>({3.2f, 0});
    e->facing = 1;
    e->activeImmediatly = true;
    float furthest = 0;
    for (int i = 0; i < 60; ++i) {
        rt.Step();
        // Tracked in every frame, because the worker has walked back by the end and its last
        // position would hide how far it went.
        furthest = std::max(furthest, e->transform().position().x);
    }
    EXPECT_LT(e->facing, 0);
    EXPECT_NEAR(e->transform().position().y, 0, 0.02f);  // never fell
    // The body's half width is 0.25: at most 0.12 s at 2 units/s past where the probe saw the gap.
    EXPECT_LT(furthest, 4 - 0.25f + 0.15f + 0.25f);
}

TEST_F(WalkerTest, AStompFlattensTheWorkerAndTheSkeletonUntilTheirClipEnds) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "squish";
    clip->loop = false;
    clip->frameRate = 2;
    // Two frames at 2 per second last one second. Empty pictures will do, since only the clip's
    // length matters here.
    clip->frames.assign(2, nullptr);  // one second
    auto walk = std::make_shared<engine::AnimationClip>();
    walk->name = "walk";
    walk->frames.assign(1, nullptr);
    Enemy* kinds[] = {MakeEnemy<EnemyConstructionGuy>({-2, 0}), MakeEnemy<EnemySkello>({2, 0})};
    for (Enemy* e : kinds) {
        e->gameObject().AddComponent<engine::Animator>();
        e->squishClip = clip;
        e->defaultClip = walk;
        e->activeImmediatly = true;
    }
    rt.Run(2);
    for (Enemy* e : kinds) e->Squish(&hero->transform());
    float x[2] = {kinds[0]->transform().position().x, kinds[1]->transform().position().x};
    // Half a second is the middle of the clip: both must still lie flat, in place and alive.
    rt.Run(30);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(kinds[i]->dead);
        EXPECT_EQ(kinds[i]->state, "squished");
        EXPECT_NEAR(kinds[i]->transform().position().x, x[i], 1e-4);
    }
    // 30 + 45 = 75 frames are past the clip's 60, so both are back to normal.
    rt.Run(45);
    for (Enemy* e : kinds) {
        EXPECT_EQ(e->state, "normal");
        EXPECT_FALSE(e->dead);
    }
    kinds[0]->KillEnemy();  // a heavy block still kills
    EXPECT_TRUE(kinds[0]->dead);
}

TEST_F(WalkerTest, TheSkeletonReadsItsOwnFrameByTheNearestQuarterTurn) {
    struct Case {
        float angle;
        bool below, above, left, right;
        float facing;
        bool ownBelow, ownSide;
    };
    // The flags are in world directions and the results in the skeleton's own. At 90 degrees its
    // feet point to world right and its front, facing 1, points up, so right sets its own below
    // while the unset above leaves side false. At 270 its feet point left, and facing -1 again
    // makes up its front. The angles just off 90 must round to the same quarter.
    const Case cases[] = {
        {0, true, false, false, true, 1, true, true},
        {90, false, false, false, true, 1, true, false},
        {89.9999f, false, false, false, true, 1, true, false},
        {90.0001f, false, true, false, true, 1, true, true},
        {180, false, true, true, false, 1, true, true},
        {270, true, false, true, false, -1, true, false},
        {-90, false, true, true, false, -1, true, true},
    };
    auto* s = MakeEnemy<EnemySkello>({0, 0});
    rt.Step();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        // Cleared first, so that a call that wrote nothing could not pass on the values of the
        // case before.
        s->collisionsBelow = s->collisionsSide = false;
        s->transform().SetEulerAngles({0, 0, c.angle});
        s->facing = c.facing;
        s->collisions.below = c.below;
        s->collisions.above = c.above;
        s->collisions.left = c.left;
        s->collisions.right = c.right;
        s->ReadOwnFrameFlags();
        EXPECT_EQ(s->collisionsBelow, c.ownBelow);
        EXPECT_EQ(s->collisionsSide, c.ownSide);
    }
    // Half way through a turn both flags keep their values.
    s->collisionsBelow = true;
    s->collisionsSide = false;
    s->transform().SetEulerAngles({0, 0, 45});
    // Above and left are still set from the last case. Read as an upright skeleton facing -1, they
    // would give below false and side true, the opposite of both values that must be kept.
    s->collisions.right = true;
    s->ReadOwnFrameFlags();
    EXPECT_TRUE(s->collisionsBelow);
    EXPECT_FALSE(s->collisionsSide);
}

TEST_F(WalkerTest, TheSkeletonStandsWhileTheHeroIsOffAndResumesItsOldVelocity) {
    auto* s = MakeEnemy<EnemySkello>({0, 0});
    s->facing = 1;
    s->activeImmediatly = true;
    rt.Run(10);
    float x = s->transform().position().x;
    // Switching the hero off is how a turn of the stage looks to the skeleton, which must hold its
    // place until he is back.
    hero->SetEnabled(false);
    rt.Run(20);
    EXPECT_NEAR(s->transform().position().x, x, 1e-4);
    EXPECT_TRUE(s->rotating);
    hero->SetEnabled(true);
    rt.Run(10);
    // More than 0.2 units in 10 frames takes over 1.2 units per second, so it must be walking
    // again nearly at once.
    EXPECT_GT(s->transform().position().x, x + 0.2f);
    EXPECT_FALSE(s->rotating);
}

}  // namespace
}  // namespace enemy_test
