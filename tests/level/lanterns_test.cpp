// Ghost lanterns and the platforms their handle moves, from the shipped templates: the one-lantern
// rule, the pause, the goal in slowed time, the straight drop, the handle without level data, the
// spawner's choice of point, the light on enemies, the rail's ends and ticks, the camera rules,
// the buoy's drift, and the cloud's hold time, bubble, dead rider and evaporation kick.
#include <cmath>
#include <vector>

#include "core/cursor/cursor_pointer.h"
#include "core/helpers/register_core_helper_types.h"
#include "core/movers/register_core_mover_types.h"
#include "engine/render/sprite_renderer.h"
#include "enemies/enemy.h"
#include "level/lanterns/ghost_lanturn.h"
#include "level/lanterns/ghost_lanturn_obj.h"
#include "level/lanterns/lantern_platforms.h"
#include "level/lanterns/lantern_rules.h"
#include "level/lanterns/lantern_spawns.h"
#include "level/lanterns/nimbus_platform.h"
#include "level_world.h"

namespace level_test {
namespace {

// Each test drops shipped lantern templates into a headless world, steers them by hand and reads
// their public fields after a known number of frames. Input travels one way: the test sets the
// pointer before a step, hands a press or release over as script text, and the step that follows
// lets the handle see both. From there a held handle draws its goal towards the pointer, and the
// platform, the rider and the camera's pace follow from that. The order point, step, press, step
// therefore matters in almost every test. Expected distances are worked out from a frame of one
// sixtieth of a second.
constexpr float kFrame = 1.0f / 60;

class Lanterns : public LevelWorld {
  protected:
    // StartServices() has to run before the lines below it, because cursor and cam are null until
    // it fills them in.
    Lanterns() {
        RegisterCoreHelperTypes();  // the effects clean themselves up
        StartServices();
        // The tests place the pointer themselves; the pointer's own step would move it back.
        cursor->SetEnabled(false);
        // Platforms carry only what the camera can see.
        cam->transform().SetPosition({0, 2, -10});
        cam->cameraBounds = {{0, 2, 0}, {20, 20, 0}};
    }
    // The time scale is static and would carry over into the next test. Resetting it here also
    // covers a test that leaves early on a failed ASSERT.
    ~Lanterns() override { engine::Time::timeScale = 1; }

    // A template that fails to load is recorded as a failure but does not stop the test: the
    // caller gets null and has to check it before use.
    engine::GameObject* Make(const std::string& path, Vector2 at) {
        std::string error;
        engine::GameObject* t = rt.loader().Template(path, error);
        EXPECT_NE(t, nullptr) << error;
        return t ? engine::Instantiate(*t, Vector3{at.x, at.y, 0}) : nullptr;
    }
    // Null means either that the template did not load or that its root lacks a T; only the first
    // of these is reported here.
    template <class T>
    T* MakeWith(const std::string& path, Vector2 at) {
        engine::GameObject* go = Make(path, at);
        return go ? go->GetComponent<T>() : nullptr;
    }

    // Presses the mouse in the next frame and keeps it down until Let().
    void Press() { Script("frame " + std::to_string(rt.framesRun()) + " mouse down Left\n"); }
    // This only queues the release. The handle still reads as held until a step has run, so a test
    // steps at least once before it checks the outcome.
    void Let() { Script("frame " + std::to_string(rt.framesRun()) + " mouse up Left\n"); }
    // Starts `frames` frames with the pointer at `p` each time (a held handle pins it).
    void StepPointing(Vector2 p, int frames) {
        for (int i = 0; i < frames; ++i) {
            PointAt(p);
            rt.Step();
        }
    }
    // Grabs `handle` with the pointer at `at`.
    void GrabAt(GhostLanturn* handle, Vector2 at) {
        // Two frames of hovering come first, so that the press lands on a handle that already has
        // the pointer over it. The button is still down on return; the caller ends the hold with
        // Let().
        StepPointing(at, 2);
        Press();
        StepPointing(at, 1);
        // A failed ASSERT leaves only this helper, not the test. That is why callers wrap the call
        // in ASSERT_NO_FATAL_FAILURE, which stops them from going on with a handle that was never
        // grabbed.
        ASSERT_TRUE(handle->held);
    }
    // The share of its usual pace at which the camera follows: 1 is full pace, 0.66 is expected on
    // a held rail or buoy, and 0 while a cloud is held.
    float CameraFollow() const { return cam->cameraMovePercent; }
    static float X(const engine::Component* c) { return c->transform().position().x; }
    static float Y(const engine::Component* c) { return c->transform().position().y; }
};

// An enemy that counts the light reaching it.
class LitEnemy : public Enemy {
  public:
    int lit = 0;
    // A call with a null light is not counted, so the totals below stand for calls that named a
    // real light.
    void GostLight(engine::Transform* light) override {
        if (light) ++lit;
    }
};

TEST_F(Lanterns, OnlyOneLanternIsHeldAtATimeUnderTheRuleAndAnyNumberWithout) {
    MakeHero({-20, 0});
    Ground({-30, -1}, {30, 0});
    // The same scene runs twice and differs only in the rule object, so the loop has to remove
    // what it made: a rule left over from the first pass would also bind the second.
    for (bool rule : {true, false}) {
        SCOPED_TRACE(rule ? "with the rule" : "without it");
        engine::GameObject* ruleObj = rule ? Make("Prefabs/Lanterns/Hold_One_Lantern", {0, 5}) : nullptr;
        // Both hover boxes hold the pointer, so one press reaches both.
        // Both hover boxes hold the pointer, so one press reaches both; the second lies above
        // the first, so that the pointer pinned over the first stays in its box.
        auto* a = MakeWith<GhostLanturn>("Prefabs/Lanterns/Ghost_Lantern", {0, 3});
        auto* b = MakeWith<GhostLanturn>("Prefabs/Lanterns/Ghost_Lantern", {0, 3.5f});
        a->GetComponent<GhostLanturnObj>()->SetEnabled(false);  // they hang where they are
        b->GetComponent<GhostLanturnObj>()->SetEnabled(false);
        // At y 3.2 the pointer is 0.2 above the first lantern and 0.3 below the second. The check
        // on both over flags makes sure that the press really has two takers.
        StepPointing({0, 3.2f}, 3);
        ASSERT_TRUE(a->over && b->over);
        Press();
        rt.Step();
        // The sum leaves open which of the two wins under the rule; it only demands exactly one.
        // Without the rule both must be held, which shows that the limit comes from the rule and
        // not from the handles.
        EXPECT_EQ(int(a->held) + int(b->held), rule ? 1 : 2);
        if (rule) {
            EXPECT_TRUE(HoldOnlyOneLanturn::Instance->holding);
            // A second rule in the scene gives way to the first.
            engine::GameObject* extra = Make("Prefabs/Lanterns/Hold_One_Lantern", {0, 6});
            // The second rule object gets its start-up in this step; only then can it have tried
            // to take the first one's place.
            rt.Step();
            (void)extra;
            EXPECT_EQ(HoldOnlyOneLanturn::Instance.get(),
                      ruleObj->GetComponent<HoldOnlyOneLanturn>());
        }
        Let();
        rt.Run(2);
        EXPECT_FALSE(a->held || b->held);
        if (rule) {
            EXPECT_FALSE(HoldOnlyOneLanturn::Instance->holding);
        }
        engine::Destroy(&a->gameObject());
        engine::Destroy(&b->gameObject());
        if (ruleObj) engine::Destroy(ruleObj);
        // Destroyed objects go at the end of a frame, so this step clears the scene before the
        // next pass builds its own.
        rt.Step();
    }
}

// A hold leaves its mark in three places: the handle, the game manager's grab mode and the rule.
// The pause has to clear them all, or the next lantern would find the rule still taken.
TEST_F(Lanterns, PausingDropsAHeldLanternAndTheRuleLetsTheNextOneGo) {
    MakeHero({-20, 0});
    Make("Prefabs/Lanterns/Hold_One_Lantern", {0, 5});
    auto* lantern = MakeWith<GhostLanturn>("Prefabs/Lanterns/Ghost_Lantern", {0, 3});
    ASSERT_NO_FATAL_FAILURE(GrabAt(lantern, {0, 2.8f}));
    EXPECT_TRUE(gm->grabMode);
    // Let() is not called before this, so the button is still down and the drop can only come from
    // the pause.
    gm->pause = true;
    rt.Step();
    EXPECT_FALSE(lantern->held) << "the press is still down, but the pause drops the lantern";
    EXPECT_FALSE(gm->grabMode);
    EXPECT_FALSE(HoldOnlyOneLanturn::Instance->holding);
}

TEST_F(Lanterns, InSlowedTimeTheGoalStillClosesAtDragPerRealSecond) {
    MakeHero({-20, 0});
    for (float scale : {1.0f, 0.25f}) {
        SCOPED_TRACE(scale);
        // The grab happens at normal speed in both passes, so that only the single measured frame
        // runs at the scale under test.
        engine::Time::timeScale = 1;
        auto* lantern = MakeWith<GhostLanturn>("Prefabs/Lanterns/Ghost_Lantern", {0, 3});
        ASSERT_NO_FATAL_FAILURE(GrabAt(lantern, {0, 2.8f}));
        engine::Time::timeScale = scale;
        const Vector2 before = lantern->transform().position();
        StepPointing(before + Vector2(2, 0), 1);
        // The goal covers drag / 60 of the gap in one frame, and the gap is 2. The time scale is
        // left out on purpose: a goal moved by scaled time would cover only a quarter of this at
        // 0.25 and fail the second pass.
        const float expected = 2 * lantern->drag * kFrame;
        EXPECT_NEAR(lantern->goalPos.x - before.x, expected, 1e-4f);
        EXPECT_NEAR(X(lantern) - before.x, expected, 1e-4f) << "the body follows the goal";
        EXPECT_NEAR(cursor->adjustedPos.y, Y(lantern) + 0.45f, 1e-4f) << "pinned above it";
        Let();
        rt.Step();
        engine::Destroy(&lantern->gameObject());
        rt.Step();
    }
}

TEST_F(Lanterns, ALanternLetGoFallsStraightDownAndRestsOnTheGround) {
    MakeHero({-20, 0});
    Ground({-10, -1}, {10, 0});
    auto* lantern = MakeWith<GhostLanturn>("Prefabs/Lanterns/Ghost_Lantern", {0, 4});
    auto* body = lantern->GetComponent<GhostLanturnObj>();
    ASSERT_NE(body, nullptr);
    ASSERT_NO_FATAL_FAILURE(GrabAt(lantern, {0, 3.8f}));
    // The pointer is set anew in each of the 20 frames, because the held handle pins it. This
    // gives the body the sideways speed that the next check demands; without that speed, a
    // straight fall would prove nothing.
    for (int i = 0; i < 20; ++i) StepPointing({3, 4}, 1);  // swung hard to the right
    EXPECT_GT(std::fabs(body->velocity.x), 0.01f);
    EXPECT_TRUE(body->noCollisions) << "a held lantern passes through things";
    Let();
    rt.Step();
    ASSERT_FALSE(lantern->held);
    // The x is read after the release step, since the lantern may still be moving sideways up to
    // that point. From here on it must not change at all.
    const float x = X(lantern);
    float lastY = Y(lantern);
    bool fell = false;
    for (int i = 0; i < 120; ++i) {
        rt.Step();
        ASSERT_FLOAT_EQ(X(lantern), x) << "frame " << i;
        // A lantern that simply hung in the air would also keep its x. This flag records that it
        // came down in at least one frame.
        fell = fell || Y(lantern) < lastY;
        lastY = Y(lantern);
    }
    EXPECT_TRUE(fell);
    EXPECT_FLOAT_EQ(body->velocity.x, 0);
    // Its box's bottom (0.65 under the handle) rests on the ground.
    EXPECT_NEAR(Y(lantern), 0.65f, 0.05f);
}

TEST_F(Lanterns, TheHandleGrabsWithoutLevelDataAndThePadButtonOnlyWithAPlacingController) {
    MakeHero({-20, 0});
    // One row is one press tried on a fresh lantern. The press and its release are kept as script
    // text, so mouse and pad rows run through the same code.
    struct Case {
        bool placer;
        const char* press;  // a script line's event
        const char* let;
        bool grabs;
    };
    // Only the pad press without a placing controller is refused. The mouse rows show that the
    // handle needs no level data, and the third row that the pad button itself works once the
    // controller is there.
    const Case cases[] = {
        {false, "mouse down Left", "mouse up Left", true},
        {false, "pad 0 button down A", "pad 0 button up A", false},
        {true, "pad 0 button down A", "pad 0 button up A", true},
        {true, "mouse down Left", "mouse up Left", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.press) + (c.placer ? ", with level data" : ", without"));
        BlockPlaceController* placer = c.placer ? MakePlacer() : nullptr;
        auto* lantern = MakeWith<GhostLanturn>("Prefabs/Lanterns/Ghost_Lantern", {0, 3});
        StepPointing({0, 2.8f}, 2);
        if (placer) {
            EXPECT_TRUE(placer->previewHidden) << "hovering hides the preview";
        }
        Script("frame " + std::to_string(rt.framesRun()) + " " + c.press + "\n");
        StepPointing({0, 2.8f}, 2);
        EXPECT_EQ(lantern->held, c.grabs);
        Script("frame " + std::to_string(rt.framesRun()) + " " + c.let + "\n");
        StepPointing({0, 2.8f}, 2);
        // Checked in the refused case too: a press that did not grab must not turn into a hold
        // when the button comes up.
        EXPECT_FALSE(lantern->held);
        engine::Destroy(&lantern->gameObject());
        if (placer) engine::Destroy(&placer->gameObject());
        rt.Step();
        // MakePlacer() sets this static pointer by hand, so it is cleared by hand as well.
        // Otherwise level data from one case would still be on record in the next.
        LevelData::Instance.reset();
    }
}

TEST_F(Lanterns, TheSpawnerTakesTheNearestPointAheadOfTheHeroElseTheLastOne) {
    // expected is an index into points, in the order in which the row lists them.
    struct Case {
        std::vector<Vector2> points;
        float heroX;
        int expected;
    };
    const Case cases[] = {
        {{{0, 0}, {4, 0}, {8, 0}}, 1, 1},     // the nearest ahead
        {{{8, 0}, {4, 0}, {0, 0}}, 1, 1},     // whatever the list order
        {{{0, 0}, {4, 0}, {8, 0}}, 5, 2},     // 4 lies behind
        {{{0, 0}, {4, 0}, {8, 0}}, 3, 2},     // 4 is only 1 ahead: not more than the distance
        {{{0, 0}, {4, 0}, {8, 0}}, 20, 2},    // every point behind: the last
        {{{8, 0}, {4, 0}, {0, 0}}, 20, 2},    // the last in list order, not the rightmost
        {{{3, 0}}, 10, 0},
    };
    // The last argument is the least distance: a point counts as ahead only if it lies more than 1
    // to the right of the hero. With the hero at 1, the points 4 and 8 are 3 and 7 ahead, and the
    // nearer one wins. Every row has at least one point, which the fall-back to the last one
    // relies on.
    for (const Case& c : cases)
        EXPECT_EQ(lantern_spawn::ChoosePoint(c.points, c.heroX, 1), c.expected)
            << "hero at " << c.heroX << ", first point " << c.points[0].x;
}

TEST_F(Lanterns, AnEnemyInTheLightIsToldEveryPhysicsStepAndOneOutsideNever) {
    MakeHero({-20, 0});
    Ground({-10, -1}, {10, 0});
    // 0.65 is the height at which a lantern rests on ground at y 0, so it does not drop and the
    // light stays where it is during the count.
    auto* lantern = MakeWith<GhostLanturn>("Prefabs/Lanterns/Ghost_Lantern", {0, 0.65f});
    auto enemyAt = [](Vector2 at) {
        engine::GameObject* go = engine::GameObject::Create("Enemy");
        go->SetLayer(engine::Layers::NameToLayer("Enemies"));
        go->transform().SetPosition(at);
        go->AddComponent<engine::BoxCollider2D>()->SetSize({0.4f, 0.4f});
        auto* e = go->AddComponent<LitEnemy>();
        e->SetEnabled(false);  // it stands still; the light still finds it
        return e;
    };
    // With a box 0.4 high, y 0.2 puts this enemy's underside on the ground, close to the lantern.
    // The other one is alike but stands 5 units off.
    LitEnemy* inside = enemyAt({0.3f, 0.2f});
    LitEnemy* outside = enemyAt({5, 0.2f});
    ASSERT_NE(lantern, nullptr);
    rt.Run(10);
    // The count starts only after ten frames, so that start-up and the first contact do not blur
    // the exact figure below.
    const int before = inside->lit;
    EXPECT_GT(before, 0);
    rt.Run(60);  // one second: 50 physics steps
    // Telling the enemy once per frame instead of once per physics step would give 60 here.
    EXPECT_EQ(inside->lit - before, 50);
    EXPECT_EQ(outside->lit, 0);
}

TEST_F(Lanterns, TheRailStopsExactlyAtItsEndsAndTicksOnlyForMovesAboveAHundredth) {
    MakeHero({-20, 0});
    auto* rail = MakeWith<ConstructionPlatform>("Prefabs/Lanterns/Rail_Platform", {0, 2});
    ASSERT_NE(rail, nullptr);
    // The reach is shortened before the first step, so the platform never runs with another one.
    // Its middle is read after that step, once it has started up.
    rail->maxDist = 1;
    rt.Step();
    const float centre = rail->startingX;
    ASSERT_NO_FATAL_FAILURE(GrabAt(rail->lanturn.get(), {X(rail), 2}));
    EXPECT_EQ(rail->lanturn->drag, 12);
    // At drag 12 the goal closes a fifth of the gap in each frame. The pointer is far past the
    // end, so a second is ample to reach it, and only the limit can hold the rail at 1 from its
    // middle.
    StepPointing({10, 2}, 60);
    EXPECT_FLOAT_EQ(X(rail), centre + 1);
    StepPointing({-10, 2}, 60);
    EXPECT_FLOAT_EQ(X(rail), centre - 1);
    EXPECT_FLOAT_EQ(Y(rail), 2) << "it never leaves its track";

    // From the rail's middle, a pointer 0.05 away moves it 0.05 x 12 / 60 = 0.01: no tick.
    StepPointing({centre, 2}, 120);
    for (float gap : {0.05f, 0.1f}) {
        SCOPED_TRACE(gap);
        // The timer is set by hand to serve as a detector: it stays at 0.05 when the move is too
        // small to tick and runs down when it is not. A gap of 0.1 moves the rail 0.1 x 12 / 60 =
        // 0.02, which is above a hundredth.
        rail->tickTimer = 0.05f;
        StepPointing({X(rail) + gap, 2}, 1);
        if (gap <= 0.05f)
            EXPECT_FLOAT_EQ(rail->tickTimer, 0.05f);
        else
            EXPECT_LT(rail->tickTimer, 0.05f);
    }
}

TEST_F(Lanterns, TheCameraSlowsOnlyWhileTheHeroRidesAHeldRailOrBuoy) {
    for (const char* path : {"Prefabs/Lanterns/Rail_Platform", "Prefabs/Lanterns/Buoy"}) {
        SCOPED_TRACE(path);
        Player* hero = MakeHero({-20, 0});
        // Both templates answer to this shared type, so one body of checks covers the rail and the
        // buoy.
        auto* platform = MakeWith<RailDragPlatform>(path, {0, 2});
        rt.Step();
        // The hero's position is that of his feet, so the top edge of the collider stands him on
        // the platform. The step before this lets the platform start up first.
        hero->transform().SetPosition({0, platform->collider2d->bounds().max().y, 0});
        rt.Run(2);
        // He is made to stand still; a walking hero would leave the platform before the checks on
        // riding it.
        hero->state = "fullstop";
        rt.Run(10);
        EXPECT_FLOAT_EQ(CameraFollow(), 1) << "ridden but not held";
        ASSERT_NO_FATAL_FAILURE(GrabAt(platform->lanturn.get(), {0, 2}));
        StepPointing({0.5f, 2}, 3);
        ASSERT_TRUE(platform->playerIsPassenger);
        EXPECT_FLOAT_EQ(CameraFollow(), 0.66f);
        Let();
        StepPointing({0.5f, 2}, 2);
        EXPECT_FLOAT_EQ(CameraFollow(), 1) << "let go";

        // Held without the hero on it: the camera keeps its pace.
        engine::Destroy(&hero->gameObject());
        rt.Step();
        ASSERT_NO_FATAL_FAILURE(GrabAt(platform->lanturn.get(), {X(platform), Y(platform)}));
        StepPointing({X(platform) + 0.5f, Y(platform)}, 3);
        EXPECT_FLOAT_EQ(CameraFollow(), 1);
        Let();
        rt.Step();
        engine::Destroy(&platform->gameObject());
        rt.Step();
    }
}

TEST_F(Lanterns, ABuoyLetGoDriftsBackAtRateOneAndLeansAwayFromItsRest) {
    MakeHero({-20, 0});
    auto* buoy = MakeWith<Buoy>("Prefabs/Lanterns/Buoy", {0, 2});
    rt.Step();
    ASSERT_NO_FATAL_FAILURE(GrabAt(buoy->lanturn.get(), {0, 2}));
    EXPECT_EQ(buoy->lanturn->drag, 5);
    StepPointing({10, 2}, 120);
    EXPECT_NEAR(X(buoy), buoy->startingX + buoy->maxDist, 1e-4f);
    // Euler angles are read in the range 0 to 360, so a lean of -5 degrees shows as 355. The buoy
    // is at its right end here and leans the other way.
    EXPECT_NEAR(buoy->buoyArt->transform().eulerAngles().z, 360 - 5, 0.01f);
    Let();
    rt.Step();
    for (int i = 0; i < 30; ++i) {
        // Each frame takes a sixtieth off the distance that is left: 1.2 away becomes 1.2 x 59 /
        // 60 = 1.18. The return therefore slows down as it nears the rest point.
        const float away = X(buoy) - buoy->startingX;
        rt.Step();
        ASSERT_NEAR(X(buoy) - buoy->startingX, away * (1 - kFrame), 1e-4f) << "frame " << i;
    }
    // The lean has the opposite sign to the offset: a full reach to the left gives +5. The last of
    // these three checks covers a reach of 0, for which a ratio of offset to reach has no value.
    EXPECT_FLOAT_EQ(Buoy::TiltDegrees(-2.5f, 2.5f), 5);
    EXPECT_FLOAT_EQ(Buoy::TiltDegrees(0, 2.5f), 0);
    EXPECT_FLOAT_EQ(Buoy::TiltDegrees(1, 0), 0) << "a buoy made without reach does not lean";
}

TEST_F(Lanterns, AFlyingLanternFlickersForItsFirstMomentsAndAClickMakesItALanternAtThePointer) {
    RegisterCoreMoverTypes();  // it bobs
    CursorPointer::SetCurrent(cursor);  // what the pointer's own start-up does in the game
    MakeHero({-20, 0});
    auto* flying = MakeWith<GrabFlyingLanturn>("Prefabs/Lanterns/Flying_Lantern", {0, 3});
    ASSERT_NE(flying, nullptr);
    // This handle turns false once the object is destroyed, so it can still be asked after the
    // click, when flying itself no longer may be used.
    engine::Ref<engine::GameObject> go = &flying->gameObject();
    auto* sr = flying->GetComponent<engine::SpriteRenderer>();
    rt.Step();
    int changes = 0;
    // Visibility is compared across each single step, so 20 changes in 20 steps mean that no frame
    // was skipped.
    for (int i = 0; i < 20; ++i) {
        const bool shown = sr->enabled();
        rt.Step();
        changes += sr->enabled() != shown;
    }
    EXPECT_EQ(changes, 20) << "on and off every frame";
    // With the 21 frames already run this makes 101, about 1.7 s.
    rt.Run(80);  // past 1.5 s
    for (int i = 0; i < 10; ++i) {
        rt.Step();
        ASSERT_TRUE(sr->enabled()) << "it stays shown once the flicker is over";
    }
    // It bobs, so its place is read just before the pointer is put there and not taken from where
    // it was made.
    const Vector2 at = flying->transform().position();
    StepPointing(at, 2);
    Press();
    StepPointing(at, 2);
    EXPECT_FALSE(go) << "the flying lantern is gone";
    int made = 0;
    for (GhostLanturn* g : engine::World::Current().FindObjectsOfType<GhostLanturn>()) {
        // The search also returns loaded templates, which are not lanterns in the scene and would
        // spoil the count of one.
        if (g->gameObject().isTemplate()) continue;
        ++made;
        EXPECT_NEAR(g->transform().position().x, at.x, 0.05f);
    }
    EXPECT_EQ(made, 1);
}

class Clouds : public Lanterns {
  protected:
    NimbusPlatform* MakeCloud(Vector2 at) {
        return MakeWith<NimbusPlatform>("Prefabs/Lanterns/Cloud_Ride", at);
    }
    // The hero standing on the cloud is boarded as it moves.
    void Board(NimbusPlatform* cloud, Player* hero) {
        // The hero gets 20 frames to come to rest on the cloud. Being its passenger is not yet
        // riding it: that starts when the cloud is pulled along, which the three frames with the
        // pointer one unit to the right bring about.
        rt.Run(20);
        ASSERT_TRUE(cloud->playerIsPassenger);
        ASSERT_NO_FATAL_FAILURE(GrabAt(cloud->lanturn.get(), {X(cloud), Y(cloud)}));
        StepPointing({X(cloud) + 1, Y(cloud)}, 3);
        ASSERT_TRUE(cloud->playerRiding);
        ASSERT_EQ(hero->state, "ridingnimbus");
    }
};

TEST_F(Clouds, HoldingTheCloudFreezesTheCameraAndFiveSecondsOfHoldInAllEvaporateIt) {
    MakeHero({-20, 0});
    NimbusPlatform* cloud = MakeCloud({0, 2});
    engine::Ref<engine::GameObject> go = &cloud->gameObject();
    rt.Step();
    ASSERT_NO_FATAL_FAILURE(GrabAt(cloud->lanturn.get(), {0, 2}));
    EXPECT_EQ(cloud->lanturn->drag, 3);
    StepPointing({0, 2}, 3 * 60);
    EXPECT_FLOAT_EQ(CameraFollow(), 0);
    EXPECT_LT(cloud->transform().localScale().x, 1) << "it shrinks while held";
    Let();
    // A second without a hold. It must neither add to the time held nor wipe it out, as the second
    // hold goes on from the first.
    StepPointing({0, 2}, 60);
    EXPECT_FLOAT_EQ(CameraFollow(), 1);
    ASSERT_TRUE(go);
    ASSERT_NO_FATAL_FAILURE(GrabAt(cloud->lanturn.get(), {X(cloud), Y(cloud)}));
    // The two holds now come to about 3 + 1.9 = 4.9 s, just short of the limit.
    StepPointing({X(cloud), Y(cloud)}, int(1.9f * 60));
    ASSERT_TRUE(go) << "not yet five seconds of hold";
    // The loop ends as soon as the cloud is gone, and it points at a fixed spot, because asking
    // the cloud for its place could then touch a destroyed object.
    for (int i = 0; i < 20 && go; ++i) StepPointing({0, 2}, 1);
    EXPECT_FALSE(go) << "five seconds over two holds";
    // The cloud vanished while still held, so it had to give back the camera's pace and the grab
    // mode itself; the mouse button has not come up.
    EXPECT_FLOAT_EQ(CameraFollow(), 1);
    EXPECT_FALSE(gm->grabMode) << "its handle was let go";
}

TEST_F(Clouds, ARiderEnteringTheBubbleLeavesTheCloudAndStaysInIt) {
    Player* hero = MakeHero({0, 2.2f});
    NimbusPlatform* cloud = MakeCloud({0, 2});
    ASSERT_NO_FATAL_FAILURE(Board(cloud, hero));
    // The state is set by hand in place of a real fall into a bubble. The cloud has to notice it
    // by itself in the next frame.
    hero->state = "easyBubble";
    StepPointing({X(cloud) + 1, Y(cloud)}, 1);
    EXPECT_FALSE(cloud->playerRiding);
    EXPECT_EQ(hero->state, "easyBubble");
    StepPointing({X(cloud) + 1, Y(cloud)}, 30);
    EXPECT_FALSE(cloud->playerRiding) << "the bubble is not boarded again";
}

TEST_F(Clouds, ADeadHeroIsNeitherBoardedNorCarriedNorPushed) {
    // Standing on a moving cloud, dead: not boarded.
    Player* hero = MakeHero({0, 2.2f});
    NimbusPlatform* cloud = MakeCloud({0, 2});
    rt.Run(20);
    hero->dead = true;
    hero->state = "death";
    hero->noCollisions = true;
    ASSERT_NO_FATAL_FAILURE(GrabAt(cloud->lanturn.get(), {0, 2}));
    // Pulling the cloud is what boards a living hero, and three frames are enough for that in
    // Board(). Ten frames without boarding show that his death is what prevents it.
    StepPointing({1, 2}, 10);
    EXPECT_FALSE(cloud->playerRiding);
    EXPECT_EQ(hero->state, "death");
}

TEST_F(Clouds, ARiderWhoDiesStaysDeadAndOnlyALivingRiderGetsTheEvaporationKick) {
    struct Case {
        const char* name;
        bool rides;
        bool dies;
        Vector2 velocity;  // expected right after the cloud evaporates
    };
    // The rider's old speed is dropped, not added to: of (2, 4.5), the jump accounts for (0, 3)
    // and the kick for the other (2, 1.5). The other two rows expect exactly the speed set by hand
    // before the cloud goes.
    const Case cases[] = {
        {"a rider", true, false, {2, 4.5f}},      // the jump off (0, 3) and the kick
        {"a dead rider", true, true, {0.5f, -1}},  // what he had when he died
        {"a hero beside it", false, false, {0.5f, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player* hero = MakeHero(c.rides ? Vector2(0, 2.2f) : Vector2(6, 0.1f));
        Ground({4, -1}, {8, 0});
        // The hero beside the cloud is stopped so that he stays on his own piece of ground; a
        // rider keeps the state he started with.
        hero->state = c.rides ? hero->state : "fullstop";
        NimbusPlatform* cloud = MakeCloud({0, 2});
        if (c.rides) {
            ASSERT_NO_FATAL_FAILURE(Board(cloud, hero));
        } else {
            rt.Run(5);
            ASSERT_NO_FATAL_FAILURE(GrabAt(cloud->lanturn.get(), {0, 2}));
        }
        if (c.dies) {
            hero->dead = true;
            hero->state = "death";
            hero->noCollisions = true;
            // The cloud gets two frames to see that its rider has died. His place is recorded only
            // after that, so the later check concerns Die() alone.
            StepPointing({X(cloud) + 1, Y(cloud)}, 2);
            EXPECT_FALSE(cloud->playerRiding) << "the cloud lets a dead rider go";
        }
        const Vector3 at = hero->transform().position();
        hero->SetEnabled(false);  // his own step would change what the cloud left him
        hero->velocity = {0.5f, -1};
        // Called directly, without waiting out the hold time, and checked without a step in
        // between, so the speeds read below are the work of this one call.
        cloud->Die();
        EXPECT_FLOAT_EQ(hero->velocity.x, c.velocity.x);
        EXPECT_FLOAT_EQ(hero->velocity.y, c.velocity.y);
        if (c.dies) {
            EXPECT_EQ(hero->state, "death");
            EXPECT_EQ(hero->transform().position(), at) << "not moved to the cloud";
        }
        // The mouse button is still down from the grab. It has to come up here, or the next row
        // would start with a press already under way.
        Let();
        rt.Step();
        engine::Destroy(&hero->gameObject());
        rt.Step();
    }
}

}  // namespace
}  // namespace level_test
