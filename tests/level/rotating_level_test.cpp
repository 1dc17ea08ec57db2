// The turning point from its template: the catch, the quarter turn of the stage about the point,
// the release, and who may start a turn; the level's manager and the placed tools' container.
#include <cmath>

#include "engine/physics/box_collider_2d.h"
#include "level/rotating/rotating_level_manager.h"
#include "level/rotating/rotating_level_point.h"
#include "level_world.h"

namespace level_test {
namespace {

using Phase = RotatingLevelPoint::Phase;

// Drives a turning point by hand: a test calls its trigger handler with the hero's box, then steps
// the world and watches the phase go from Idle through Catching, Turning and Settling back to
// Idle. The ground and the points are children of one stage, so a turn is read from the stage's
// angle, while the point itself has to stay in place. The hero starts disabled and the release
// enables him, so a test that needs him still afterwards must disable him again.
class RotatingLevelTest : public LevelWorld {
  protected:
    void SetUp() override {
        StartServices();
        hero = MakeHero({3, 0.5f});
        hero->SetEnabled(false);  // he stands where he is put until a point lets him go
        stage = engine::GameObject::Create("Stage");
        Ground({-10, -1}, {10, 0.5f})->transform().SetParent(&stage->transform(), true);
    }

    // A turning point in the stage at `at`.
    RotatingLevelPoint* MakePoint(Vector2 at) {
        std::string error;
        engine::GameObject* t = rt.loader().Template("Prefabs/Level/Rotating_Level_Point", error);
        EXPECT_NE(t, nullptr) << error;
        engine::GameObject* go =
            engine::Instantiate(*t, Vector3{at.x, at.y, 0}, {}, &stage->transform());
        return go->GetComponent<RotatingLevelPoint>();
    }

    // Read as 0..360, so a turn of -90 from nothing comes out as 270.
    float StageAngle() const { return stage->transform().localEulerAngles().z; }

    // Catches the hero and steps until the point lets him go; frames from the catch to the end
    // of the turn in `turnFrames`.
    bool Turn(RotatingLevelPoint* p, int* turnFrames = nullptr) {
        // The handler is called directly, so the hero needn't walk into the point. A refused catch
        // returns at once and leaves `turnFrames` unwritten.
        p->OnTriggerEnter2D(*hero->GetComponent<engine::BoxCollider2D>());
        if (p->phase() != Phase::Catching) return false;
        int frames = 0;
        // The predicate counts its own calls, the one that finds Settling included. 600 is only a
        // bound, well above the 252 or so that a turn takes.
        bool ok = StepUntil([&] { return ++frames, p->phase() == Phase::Settling; }, 600);
        if (turnFrames) *turnFrames = frames;
        return ok && StepUntil([&] { return p->phase() == Phase::Idle; }, 60);
    }

    Player* hero = nullptr;
    engine::GameObject* stage = nullptr;
};

// The turn goes against the facing, and `reverseRot` flips it: facing 1 gives -90, read as 270,
// and facing 1 reversed gives +90.
TEST_F(RotatingLevelTest, TheStageTurnsAQuarterAgainstTheHerosFacingInFourSecondsAboutThePoint) {
    const struct {
        float facing;
        bool reverse;
        float angle;  // the stage's local angle after the turn, 0..360
    } cases[] = {{1, false, 270}, {-1, false, 90}, {1, true, 90}, {-1, true, 270}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "facing " << c.facing << " reverse " << c.reverse);
        // A turn about (4, 1) moves the stage as well as rotating it: after -90 its origin lies at
        // (3, 5). Both are put back so that the cases start from the same layout.
        stage->transform().SetLocalEulerAngles({0, 0, 0});
        stage->transform().SetPosition({0, 0, 0});
        RotatingLevelPoint* p = MakePoint({4, 1});
        p->reverseRot = c.reverse;
        hero->facing = c.facing;
        rt.Step();
        // Taken after the step, so that nothing the point does in its first frame counts as drift.
        Vector3 before = p->transform().position();
        int frames = 0;
        ASSERT_TRUE(Turn(p, &frames));
        // 0.2 s before the turn, 4 s of turning, at 60 frames a second.
        EXPECT_NEAR(frames, 252, 1);
        EXPECT_NEAR(StageAngle(), c.angle, 1e-3f);
        EXPECT_EQ(p->rotGoal - p->rotStart, c.facing * (c.reverse ? 1 : -1) * 90);
        Vector3 after = p->transform().position();
        EXPECT_NEAR(after.x, before.x, 1e-4f);
        EXPECT_NEAR(after.y, before.y, 1e-4f);
        EXPECT_NEAR(p->transform().eulerAngles().z, 0, 1e-3f) << "the point stays upright";
        engine::Destroy(&p->gameObject());
        rt.Step();
    }
}

// Compared exactly: four turns of -90 add up to -360, so the goal has to wrap round to 0, and no
// rounding error may be left in the stage's angle.
TEST_F(RotatingLevelTest, FourTurnsBringTheStageBackToExactlyNothing) {
    RotatingLevelPoint* p = MakePoint({4, 1});
    hero->facing = 1;
    rt.Step();
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(Turn(p)) << "turn " << i;
    EXPECT_EQ(p->rotGoal, 0);
    EXPECT_EQ(StageAngle(), 0);
}

TEST_F(RotatingLevelTest, PlacingIsRefusedFromTheCatchToTheEndOfTheTurnAndTheHeroIsHeldUntilTheRelease) {
    RotatingLevelPoint* p = MakePoint({4, 1});
    // Enabled first, so that the catch is seen to disable him.
    hero->SetEnabled(true);
    rt.Step();
    ASSERT_TRUE(gm->allowBlockPlace);
    p->OnTriggerEnter2D(*hero->GetComponent<engine::BoxCollider2D>());
    EXPECT_FALSE(gm->allowBlockPlace);
    EXPECT_FALSE(hero->enabled());
    // The checks sit inside the predicate to cover the whole wait, not just its end. Placing comes
    // back with Settling, while the hero stays disabled until Idle.
    ASSERT_TRUE(StepUntil([&] {
        EXPECT_EQ(gm->allowBlockPlace, p->phase() == Phase::Settling) << "frame " << engine::Time::frameCount;
        EXPECT_FALSE(hero->enabled());
        return p->phase() == Phase::Settling;
    }));
    // Read before the release, since an enabled hero may move. He came from x = 3, and 0.5 is the
    // top of the ground before the turn.
    Vector2 held = hero->transform().position();
    EXPECT_NEAR(held.x, 4, 0.05f) << "pulled under the point";
    EXPECT_NEAR(held.y, 0.5f, 0.05f);
    ASSERT_TRUE(StepUntil([&] { return p->phase() == Phase::Idle; }, 20));
    EXPECT_TRUE(hero->enabled());
    EXPECT_TRUE(gm->allowBlockPlace);
}

// A downward speed is dropped before the 2 is added, an upward one is kept: -3 gives 2, 1.5 gives
// 3.5.
TEST_F(RotatingLevelTest, OnReleaseAFallingHeroStartsFromTheAddedSpeedAndARisingOneKeepsHisOwnToo) {
    const struct {
        float vy, expect;
    } cases[] = {{-3, 2}, {0, 2}, {1.5f, 3.5f}};
    RotatingLevelPoint* p = MakePoint({4, 1});
    p->addToPlayerYVelocity = 2;
    rt.Step();
    for (const auto& c : cases) {
        p->OnTriggerEnter2D(*hero->GetComponent<engine::BoxCollider2D>());
        ASSERT_TRUE(StepUntil([&] { return p->phase() == Phase::Settling; }));
        // Set during Settling, after the pull and the turn, so this is the speed the release
        // finds.
        hero->velocity.y = c.vy;
        ASSERT_TRUE(StepUntil([&] { return p->phase() == Phase::Idle; }, 20));
        EXPECT_FLOAT_EQ(hero->velocity.y, c.expect) << c.vy;
        // The release has enabled him; he must be still again for the next catch.
        hero->SetEnabled(false);
    }
}

TEST_F(RotatingLevelTest, ADeadOrBubbledHeroAnotherColliderAndASecondPointStartNoTurn) {
    RotatingLevelPoint* a = MakePoint({4, 1});
    RotatingLevelPoint* b = MakePoint({-4, 1});
    engine::GameObject* other = Ground({20, 0}, {21, 1});
    rt.Step();
    auto* heroBox = hero->GetComponent<engine::BoxCollider2D>();
    // One obstacle at a time, each cleared before the next, so that a refusal has a single cause.
    hero->dead = true;
    a->OnTriggerEnter2D(*heroBox);
    EXPECT_EQ(a->phase(), Phase::Idle) << "dead";
    hero->dead = false;
    hero->state = "easyBubble";
    a->OnTriggerEnter2D(*heroBox);
    EXPECT_EQ(a->phase(), Phase::Idle) << "in the bubble";
    hero->state = "walk";
    a->OnTriggerEnter2D(*other->GetComponent<engine::BoxCollider2D>());
    EXPECT_EQ(a->phase(), Phase::Idle) << "not the hero";

    a->OnTriggerEnter2D(*heroBox);
    ASSERT_EQ(a->phase(), Phase::Catching);
    // Each pass triggers both points in the phase `a` is in, Catching, Turning and then Settling,
    // before waiting for the next. `a` must still reach that phase, so a repeated trigger can't
    // stall it.
    for (Phase until : {Phase::Turning, Phase::Settling, Phase::Idle}) {
        b->OnTriggerEnter2D(*heroBox);
        a->OnTriggerEnter2D(*heroBox);
        EXPECT_EQ(b->phase(), Phase::Idle) << "a second point while the first holds him";
        ASSERT_TRUE(StepUntil([&] { return a->phase() == until; }, 300));
    }
    b->OnTriggerEnter2D(*heroBox);
    EXPECT_EQ(b->phase(), Phase::Catching) << "once the first has let him go";
}

TEST_F(RotatingLevelTest, TheFirstManagerPutsThePlacedToolsUnderTheStageAndALevelWithoutPlacingTurnsAllTheSame) {
    RotatingLevelPoint* a = MakePoint({4, 1});
    ASSERT_TRUE(gm->tilePlacer == nullptr);
    rt.Step();
    ASSERT_TRUE(Turn(a)) << "no placing controller, no container";
    // Made while the first point is still there, so its manager finds the place taken.
    RotatingLevelPoint* b = MakePoint({-4, 1});
    rt.Step();
    EXPECT_EQ(RotatingLevelManager::Instance.get(), a->GetComponent<RotatingLevelManager>());
    EXPECT_EQ(b->GetComponent<RotatingLevelManager>(), nullptr) << "a later manager removes itself";

    // Both points go, and a frame passes, so that the next point's manager is the first one again.
    engine::Destroy(&a->gameObject());
    engine::Destroy(&b->gameObject());
    rt.Step();
    BlockPlaceController* placer = MakePlacer();
    // The container has to be in place before the point's first frame, when its manager moves it.
    // It is created without a parent, so the stage can only come from the manager.
    gm->tilePlacer = placer;
    placer->blockContainer = engine::GameObject::Create("Placed Object Container");
    MakePoint({4, 1});
    rt.Step();
    EXPECT_EQ(placer->blockContainer->transform().parent(), &stage->transform());
}

}  // namespace
}  // namespace level_test
