// The enemy base: waking by view, local range or global box; gravity; freezing into a block and
// thawing; the stun; the deaths and their removal; the probes of the walking kinds.
#include <cmath>

#include "enemy_world.h"
#include "engine/platform/log.h"

namespace enemy_test {
namespace {

// Checks the behaviour that enemies share, using a CountingEnemy whose `states` counter shows
// whether its own logic ran in a frame. An enemy first has to be activated, by view, by range or
// at once; after that it falls, acts, and can be frozen, stunned, squished or smashed. The tests
// call these entry points directly and then count frames until the effect wears off or the object
// is gone. Times are checked with a frame or two of tolerance. The hero is mostly parked far away,
// so that it takes no part beyond what the enemy reads from it.
class EnemyTest : public EnemyWorld {
  protected:
    void SetUp() override {
        StartServices();
        Ground({-30, -1}, {30, 0});
    }
    // The hero standing still at `feet`.
    Player* StillHero(Vector2 feet) {
        Player* p = MakeHero(feet);
        p->state = "fullstopped";
        return p;
    }
};

TEST_F(EnemyTest, AnEnemyWakesWhenItsSpriteMeetsTheViewAndActsTheFrameAfter) {
    StillHero({-20, 0});
    CountingEnemy* e = MakeEnemy({5.6f, 0});  // its sprite reaches 5.1: just out of view
    rt.Run(5);
    EXPECT_FALSE(e->activated);
    // The box grows by 0.4 in all, 0.2 on each side, so its left end moves from 5.6 - 0.5 = 5.1 to
    // 4.9 and crosses the edge of the view.
    e->addedActivationBounds = 0.4f;  // 4.9 now
    rt.Step();
    EXPECT_TRUE(e->activated);
    // Waking and acting are separate frames: the counter is still 0 in the frame that activates
    // the enemy.
    EXPECT_EQ(e->states, 0);
    rt.Step();
    EXPECT_EQ(e->states, 1);
}

TEST_F(EnemyTest, ARangeDecidesInsteadOfTheViewLocallyInclusiveOrAsAWorldBox) {
    struct Case {
        const char* name;
        Vector2 enemy;  // the hero stands at (0, 0)
        Vector2 range, offset;
        bool global, immediately, wakes;
    };
    // A local range is a reach along each axis, limit included: 3 units away wakes, 3.01 does not,
    // and the offset is added to the enemy's position, so 5 - 2 = 3 is in reach. A global range is
    // a box of that full size centred on the offset, wherever the enemy is. Three wide around 1.7
    // it starts at 0.2 and meets the hero's body; around 1.8 it starts at 0.3 and misses it.
    const Case cases[] = {
        {"3 units away", {3, 0}, {3, 1}, {}, false, false, true},
        {"just beyond 3", {3.01f, 0}, {3, 1}, {}, false, false, false},
        {"1 unit up", {0, 1}, {3, 1}, {}, false, false, true},
        {"just beyond 1 up", {0, 1.01f}, {3, 1}, {}, false, false, false},
        {"offset brings it in", {5, 0}, {3, 1}, {-2, 0}, false, false, true},
        {"in view but out of range", {4, 0}, {1, 1}, {}, false, false, false},
        {"world box over the hero", {20, 0}, {3, 1}, {1.7f, 0.5f}, true, false, true},
        {"world box beside the hero", {20, 0}, {3, 1}, {1.8f, 0.5f}, true, false, false},
        {"at once, far away", {40, 10}, {}, {}, false, true, true},
    };
    StillHero({0, 0});
    // The hero comes to rest first, because some rows differ by no more than 0.01.
    rt.Run(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CountingEnemy* e = MakeEnemy(c.enemy);
        e->activateRange = c.range;
        e->activateOffset = c.offset;
        e->rangeIsGlobalBounds = c.global;
        e->activeImmediatly = c.immediately;
        // Without gravity the enemies placed above the floor keep the height their row tests.
        e->useGravity = false;
        rt.Step();
        EXPECT_EQ(e->activated, c.wakes);
        engine::Destroy(&e->gameObject());
        rt.Step();
    }
}

TEST_F(EnemyTest, WithoutAnActiveHeroNothingWakesByRange) {
    Player* p = StillHero({0, 0});
    p->SetEnabled(false);
    // One unit from the hero and well inside the view, so it is the disabled hero that keeps this
    // enemy asleep.
    CountingEnemy* e = MakeEnemy({1, 0});
    rt.Run(3);
    EXPECT_FALSE(e->activated);
}

TEST_F(EnemyTest, TheRangeTestLogsWhenAskedTo) {
    StillHero({0, 0});
    rt.Run(10);
    CountingEnemy* e = MakeEnemy({2, 0});
    e->activateRange = {3, 1};
    e->activateDebug = true;
    // Capturing starts after the setup, so the lines found come from the one step that follows.
    engine::LogCapture log;
    rt.Step();
    EXPECT_TRUE(log.ContainsSubstring("in range: True range:"));
    EXPECT_TRUE(log.ContainsSubstring(" activate range:"));
}

TEST_F(EnemyTest, AnEnemyFallsUnderTheHerosGravityAndStandsOnTheGround) {
    Player* p = StillHero({-20, 0});
    CountingEnemy* e = MakeEnemy({0, 2});
    e->activeImmediatly = true;
    rt.Run(60);
    // The enemy's gravity must equal the hero's, so a change to the hero's value changes how
    // enemies fall too.
    EXPECT_FLOAT_EQ(e->gravity, p->gravity);
    EXPECT_TRUE(e->collisions.below);
    EXPECT_NEAR(e->transform().position().y, 0, 0.01f);
}

TEST_F(EnemyTest, AFrozenBodyIsCutToWholeCellsOnItsFeetAndThawsAfterThreeAndAHalfSeconds) {
    StillHero({-20, 0});
    CountingEnemy* e = MakeEnemy({0, 0}, {1.2f, 0.9f});
    e->activeImmediatly = true;
    rt.Run(3);
    auto* breakable = e->GetComponent<TestBreakable>();
    e->Freeze(false);
    engine::BoxCollider2D* body = e->collider2d.get();
    EXPECT_TRUE(e->frozen);
    // Sizes go down to whole cells of half a unit: 1.2 becomes 1.0 and 0.9 becomes 0.5. The offset
    // follows as half the new height, 0.25, which keeps the bottom edge at the feet.
    EXPECT_FLOAT_EQ(body->size().x, 1.0f);
    EXPECT_FLOAT_EQ(body->size().y, 0.5f);
    EXPECT_FLOAT_EQ(body->offset().y, 0.25f);
    // Frozen, the enemy acts as a block: it moves to the solid layer, takes the breakable tag, and
    // its trigger becomes an ordinary collider. The thaw has to undo each of these, as checked
    // below.
    EXPECT_EQ(engine::Layers::LayerToName(e->gameObject().layer()), "Collide");
    EXPECT_EQ(e->gameObject().tag, "Breakable");
    EXPECT_FALSE(e->enemyTrigger->isTrigger);
    EXPECT_TRUE(breakable->breakable);

    float x0 = e->transform().position().x;
    int wobbles = 0;
    int thawed = FramesUntil(
        [&] {
            // Counts the frozen frames in which the body is off its resting place; frames where
            // the shake passes back through x0 don't count, so the total stays below the 60 frames
            // of the last second.
            wobbles += e->frozen && e->transform().position().x != x0;
            return !e->frozen;
        },
        400);
    // 3.5 s are 210 frames, and one more is allowed for before the thaw is seen.
    EXPECT_NEAR(thawed, 211, 2);
    EXPECT_GT(wobbles, 20);  // the last second shakes
    EXPECT_FLOAT_EQ(body->size().x, 1.2f);
    EXPECT_FLOAT_EQ(body->size().y, 0.9f);
    EXPECT_FLOAT_EQ(body->offset().y, 0.45f);
    EXPECT_EQ(engine::Layers::LayerToName(e->gameObject().layer()), "Enemies");
    EXPECT_EQ(e->gameObject().tag, "Enemy");
    EXPECT_TRUE(e->enemyTrigger->isTrigger);
    EXPECT_FALSE(breakable->breakable);
    EXPECT_EQ(e->velocity.x, 0);
}

TEST_F(EnemyTest, IceAlwaysFreezesWaterOnlyWhenAllowedAndOnlyOnce) {
    struct Case {
        const char* name;
        bool water, freezeWithWater, dead, freezes;
    };
    const Case cases[] = {{"ice", false, false, false, true},
                          {"water", true, false, false, false},
                          {"water, allowed", true, true, false, true},
                          {"dead", false, false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CountingEnemy* e = MakeEnemy({0, 0});
        rt.Step();
        e->freezeWithWater = c.freezeWithWater;
        e->dead = c.dead;
        e->Freeze(c.water);
        EXPECT_EQ(e->frozen, c.freezes);
        if (c.freezes) {
            // The size from before the freeze has to survive a second call, which would otherwise
            // measure the body already cut to cells.
            Vector3 size = e->preFrozenBrounds.size();
            e->Freeze(false);  // a second freeze changes nothing
            EXPECT_FLOAT_EQ(e->preFrozenBrounds.size().x, size.x);
        }
        engine::Destroy(&e->gameObject());
        rt.Step();
    }
}

TEST_F(EnemyTest, WithoutAFreezeTimeAFrozenEnemyStaysFrozen) {
    CountingEnemy* e = MakeEnemy({0, 0});
    // Zero means no thaw at all, not an immediate one. The 400 frames run well past the 211 of a
    // timed thaw.
    e->freezeTime = 0;
    rt.Step();
    e->Freeze(false);
    rt.Run(400);
    EXPECT_TRUE(e->frozen);
}

TEST_F(EnemyTest, AStunHoldsTheEnemyShakingForThreeSecondsWithItsTriggerOff) {
    StillHero({-20, 0});
    CountingEnemy* e = MakeEnemy({0, 0});
    e->activeImmediatly = true;
    e->velocity.x = -1;
    rt.Run(3);
    e->Stun();
    // The counter is compared again at the end: the enemy's own logic must not run while it is
    // stunned.
    int before = e->states;
    float x0 = e->transform().position().x;
    EXPECT_FALSE(e->enemyTrigger->enabled());
    rt.Step();
    // The shake goes 2/32 of a unit to one side in one frame and back to x0 in the next.
    EXPECT_NEAR(e->transform().position().x, x0 + 2.0f / 32, 1e-5);
    rt.Step();
    EXPECT_NEAR(e->transform().position().x, x0, 1e-5);
    int back = FramesUntil([&] { return e->enemyTrigger->enabled(); }, 300);
    // The two steps already taken are added back: 178 + 2 = 180 frames, or three seconds.
    EXPECT_NEAR(back + 2, 180, 2);
    EXPECT_EQ(e->states, before);
    EXPECT_NEAR(e->transform().position().x, x0, 2.0f / 32 + 1e-5);
}

TEST_F(EnemyTest, AStunEndingOnExactlyZeroStillGivesTheTriggerBack) {
    CountingEnemy* e = MakeEnemy({0, 0});
    e->activeImmediatly = true;
    rt.Run(2);
    e->Stun();
    // With exactly one frame left, the step brings the timer to 0 and not below. The end of the
    // stun must include zero, or the trigger would stay off for good.
    e->stunTimer = engine::Time::deltaTime;
    rt.Step();
    EXPECT_EQ(e->stunTimer, 0);
    EXPECT_TRUE(e->enemyTrigger->enabled());
}

TEST_F(EnemyTest, DeathsRemoveTheEnemyHalfASecondLaterOrASecondAfterASlide) {
    struct Case {
        const char* name;
        // Lambdas without captures convert to plain function pointers, so each row can carry its
        // own way of dying.
        void (*kill)(Enemy&);
        int frames;
        bool flipped;
    };
    const Case cases[] = {
        {"squish", [](Enemy& e) { e.Squish(nullptr); }, 30, false},
        {"crushed", [](Enemy& e) { e.KillEnemy(); }, 30, false},
        {"slide", [](Enemy& e) { e.SlopeSlideDeath(); }, 60, true},
    };
    engine::GameObject* last = Effect("Last");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CountingEnemy* e = MakeEnemy({0, 0});
        e->finalDeathParticle = last;
        rt.Step();
        c.kill(*e);
        EXPECT_TRUE(e->dead);
        EXPECT_FALSE(e->collider2d->enabled());
        EXPECT_FALSE(e->enemyTrigger->enabled());
        EXPECT_EQ(e->sr->flipY, c.flipped);
        engine::Ref<engine::GameObject> go = &e->gameObject();
        // Waits for the reference to become empty, which is the real deletion; the enemy is dead
        // and its colliders are off from the first frame.
        int gone = FramesUntil([&] { return !go; }, 120);
        EXPECT_NEAR(gone, c.frames, 1);
        engine::GameObject* effect = FindLive("Last(Clone)");
        ASSERT_NE(effect, nullptr);
        EXPECT_NEAR(effect->transform().position().y, 0.25f, 1e-5);
        // The effect is cleared away so that the next case can't find this one's copy and pass
        // without making its own.
        engine::Destroy(effect);
        rt.Step();
    }
}

TEST_F(EnemyTest, AFrozenOrDeadEnemyIsNotSquishedButKillEnemyEndsEvenAFrozenOne) {
    CountingEnemy* e = MakeEnemy({0, 0});
    rt.Step();
    e->Freeze(false);
    e->Squish(nullptr);
    // Ice shields the enemy from both a squish and a slide death; KillEnemy ignores it.
    e->SlopeSlideDeath();
    EXPECT_FALSE(e->dead);
    e->KillEnemy();
    EXPECT_TRUE(e->dead);

    // Once dead, neither death runs again: a slide death's flip and its slower removal stay.
    CountingEnemy* slid = MakeEnemy({4, 0});
    rt.Step();
    slid->SlopeSlideDeath();
    slid->Squish(nullptr);
    engine::Ref<engine::GameObject> go = &slid->gameObject();
    // 45 frames lie between the two removal times, 30 after a squish and 60 after a slide, so the
    // object survives only if the later squish was ignored.
    rt.Run(45);
    EXPECT_TRUE(go) << "a squish after the slide removed it half a second early";
    CountingEnemy* squished = MakeEnemy({8, 0});
    rt.Step();
    squished->Squish(nullptr);
    squished->SlopeSlideDeath();
    EXPECT_FALSE(squished->sr->flipY) << "a slide death after the squish flipped it";
}

TEST_F(EnemyTest, ASmashStopsTheEnemyAndRemovesItAfterTheHitStop) {
    CountingEnemy* e = MakeEnemy({0, 0});
    e->activeImmediatly = true;
    e->hitParticle = Effect("Hit");
    e->smashedIntoParticle = Effect("Smash");
    rt.Run(2);
    // The hit stop of 0.2 s is 12 frames, after which the object goes and the second effect
    // appears.
    e->SmashInto(0.2f);
    EXPECT_EQ(e->state, "none");
    EXPECT_FALSE(e->useGravity);
    EXPECT_FALSE(e->collider2d->enabled());
    // Unlike the deaths above, a smash leaves the trigger on and `dead` false while the hit stop
    // lasts.
    EXPECT_TRUE(e->enemyTrigger->enabled());
    EXPECT_FALSE(e->dead);
    ASSERT_NE(FindLive("Hit(Clone)"), nullptr);
    EXPECT_NEAR(FindLive("Hit(Clone)")->transform().position().y, 0.33f, 1e-5);
    engine::Ref<engine::GameObject> go = &e->gameObject();
    int gone = FramesUntil([&] { return !go; }, 60);
    EXPECT_NEAR(gone, 12, 1);
    EXPECT_NE(FindLive("Smash(Clone)"), nullptr);
}

TEST_F(EnemyTest, FacingFlipsTheSpriteToLookRight) {
    CountingEnemy* e = MakeEnemy({0, 0});
    rt.Step();
    // Enemies start facing left with the sprite unflipped, so flipX is set for facing right.
    EXPECT_EQ(e->facing, -1);
    EXPECT_FALSE(e->sr->flipX);
    e->FaceDirection(1);
    EXPECT_TRUE(e->sr->flipX);
    // A direction of 0 keeps the present facing, so facing stays 1 or -1.
    e->FaceDirection(0);
    EXPECT_EQ(e->facing, 1);
    e->FlipFacing();
    EXPECT_EQ(e->facing, -1);
    EXPECT_FALSE(e->sr->flipX);
    e->velocity.x = 0.5f;
    e->FaceMovementDir();
    EXPECT_EQ(e->facing, 1);
    // This variant mirrors the whole object through its scale, with -1 standing for right.
    e->FaceDirectionFlipScale(1);
    EXPECT_EQ(e->transform().localScale().x, -1);
}

// Adds nothing of its own, so the wide floor of EnemyTest is present unless a test clears it.
class ProbeTest : public EnemyTest {};

TEST_F(ProbeTest, AnEdgeIsAGapWithNothingWithinReachBelowTheLeadingFoot) {
    // Ground ends at x = 2; a step 0.3 below continues from x = 2 to 3.
    engine::World::Current().DestroyAll();
    // The fixture's floor would fill the gap being tested, so the world was emptied and the
    // services have to be started again.
    StartServices();
    Ground({-5, -1}, {2, 0});
    Ground({2, -1}, {3, -0.3f});
    CountingEnemy* e = MakeEnemy({1.9f, 0});
    e->facing = 1;
    rt.Run(2);
    e->velocity = {0, -0.1f};
    // The probe works from the ray origins of the last move.
    auto moveTo = [&](Vector2 p) {
        e->transform().SetPosition({p.x, p.y, 0});
        // Setting the position alone leaves the origins at the old place, and the probe would test
        // there.
        e->UpdateRaycastOrigins();
    };
    moveTo({1.9f, 0});
    EXPECT_FALSE(e->CheckForEdge(0));  // the lower step is within 0.4 below the foot
    // The body reaches 0.25 ahead, so the foot is near 3.15, past the end of the step at 3, with
    // nothing below it.
    moveTo({2.9f, -0.3f});
    EXPECT_TRUE(e->CheckForEdge(0));
    EXPECT_TRUE(e->collisions.below);
    moveTo({2.6f, 1});  // in the air
    EXPECT_FALSE(e->CheckForEdge(0));
    // No frame runs between these checks, so the flag is brought up to date by the probing itself.
    EXPECT_FALSE(e->collisions.below);
}

TEST_F(ProbeTest, DistanceToASurfaceIsMinusOneBeyondReachAndNegativeWhenTouching) {
    Ground({1, 0}, {2, 3});  // a wall from x = 1
    CountingEnemy* e = MakeEnemy({0.5f, 0});
    rt.Run(2);
    e->UpdateRaycastOrigins();
    // The body's right corner sits one skin inside x = 0.75.
    float d = e->DistanceToSuraceInDir({1, 0}, 0.3f);
    // The ray starts one skin inside the edge, at 0.75 - 1/32, and the skin is taken off the
    // distance again, which leaves the true gap of 0.25. That is within a reach of 0.3 but not of
    // 0.1.
    EXPECT_NEAR(d, 1 - (0.75f - 1.0f / 32) - 1.0f / 32, 1e-4);
    EXPECT_EQ(e->DistanceToSuraceInDir({1, 0}, 0.1f), -1);
    EXPECT_NEAR(e->DistanceToSuraceInDir({0, -1}, 0.1f), 1.0f / 32 - 1.0f / 32, 1e-4);
    e->transform().SetPosition({0.79f, 0.5f, 0});  // the corner just inside the wall
    e->UpdateRaycastOrigins();
    // Starting inside the wall, the ray measures 0, and less the skin that is -1/32. Callers must
    // compare with -1 to detect a miss, since a contact can be negative as well.
    EXPECT_NEAR(e->DistanceToSuraceInDir({1, 0}, 0), -1.0f / 32, 1e-4);
}

TEST_F(ProbeTest, WalkersMeetingHeadOnTurnTheOtherAroundAndReportAnObstacle) {
    CountingEnemy* a = MakeEnemy({0, 0});
    CountingEnemy* b = MakeEnemy({0.5f, 0});
    a->facing = 1;
    b->facing = -1;
    rt.Run(2);
    a->UpdateRaycastOrigins();
    EXPECT_TRUE(a->CheckObsticleForwardSimple());
    // The check has a side effect: asking A whether the way is free turns B around.
    EXPECT_EQ(b->facing, 1);
    // With collisions between enemies off for B, A no longer sees it as an obstacle and leaves its
    // facing alone, even after B is turned back towards A.
    b->collideWithEnemies = false;
    b->FlipFacing();
    EXPECT_FALSE(a->CheckObsticleForward());
    EXPECT_EQ(b->facing, -1);
}

TEST_F(ProbeTest, AWallJustAheadIsAnObstacle) {
    Ground({1, 0}, {2, 3});
    CountingEnemy* e = MakeEnemy({0.5f, 0});
    e->facing = 1;
    rt.Run(2);
    e->UpdateRaycastOrigins();
    EXPECT_FALSE(e->CheckObsticleForward());
    // At 0.5 the body ends at 0.75, a quarter unit short of the wall; at 0.75 it ends at 1 and
    // touches it.
    e->transform().SetPosition({0.75f, 0, 0});
    e->UpdateRaycastOrigins();
    EXPECT_TRUE(e->CheckObsticleForward());
}

}  // namespace
}  // namespace enemy_test
