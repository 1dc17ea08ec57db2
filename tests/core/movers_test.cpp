// The movers and follow helpers in a headless world: the game manager and the game camera as
// plain components, stand-ins for the hero and for an enemy's collision mover, scripted touches.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/camera/game_camera.h"
#include "core/flow/level_transitions.h"
#include "core/links/scene_objects.h"
#include "core/manager/game_manager.h"
#include "core/movers/go_to_object_xy.h"
#include "core/movers/register_core_mover_types.h"
#include "core/movers/sin_x.h"
#include "core/movers/sin_y.h"
#include "core/movers/snap_to_grid.h"
#include "core/movers/stay_on_object_xy.h"
#include "core/touch/touch_time_button.h"
#include "engine/input/input_system.h"
#include "engine/object/game_object.h"
#include "engine/object/layers.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/register_physics_types.h"
#include "engine/render/render_types.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/runtime.h"
#include "engine/time/time.h"
#include "player/movement/controller_2d.h"
#include "support/fake_links.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// An enemy's collision mover: the ray-cast mover enemies are built on, swayed as enemies are.
class SwayBody : public Controller2D, public SwayedBody {
  public:
    // Declaring the copy constructor below takes away the implicit default constructor, so it has
    // to be asked for by name.
    SwayBody() = default;
    SwayBody(const SwayBody&) = default;
    // The sway goes through Controller2D's Move instead of being written to the transform, which
    // is what lets a ceiling cut the bob short.
    void SwayMove(Vector2 amount) override { Move(amount, false); }
};

// Moves its target a little in every frame's Update, as a hero or a camera would.
class Drift : public engine::Component {
  public:
    // While this is null, Update does nothing, so a Drift may exist before DriftOf gives it a
    // target.
    engine::Transform* target = nullptr;
    // Distance per frame, not per second: it is added as it stands, without delta time or time
    // scale. The tests rely on that for exact sums, such as 30 frames of 0.1 making 3.0.
    Vector3 step{0.1f, 0.05f, 0};
    void Update() override {
        if (target) target->SetPosition(target->position() + step);
    }
};

// Gives each test a runtime of its own with the services the movers look up: the manager through
// its static Instance, the camera and transitions through the manager's fields, and the hero
// through the fake link. Tests load a mover from scene text, step the runtime and compare
// positions. A test that loops over cases destroys its objects at the end of a pass and steps once
// more before the next.
class Movers : public ::testing::Test {
  protected:
    Movers() {
        // Registration comes before any Load, because scene text names component types by string,
        // such as "SinX".
        engine::RegisterPhysicsTypes();
        engine::RegisterRenderTypes();
        RegisterCoreMoverTypes();
        // The services sit on an inactive object, so only their fields take part.
        engine::GameObject* held = engine::GameObject::Create("Services");
        // Switched off before the components are added, so they join an object that is already
        // inactive.
        held->SetActive(false);
        gm = held->AddComponent<GameManager>();
        // The static is set by hand and replaced by every new fixture, so it points at the manager
        // of the running test.
        GameManager::Instance = gm;
        cam = held->AddComponent<GameCamera>();
        gm->cam = cam;
        gm->transitions = held->AddComponent<LevelTransitions>();
        held->transform().SetPosition({0, 0, -10});
        hero = engine::GameObject::Create("Hero");
        // The lambda captures the fixture, not the pointer's value, so every call reads the
        // current hero and returns a new view of it.
        heroLink.view = [this] {
            HeroView h;
            h.object = hero;
            return h;
        };
    }

    // One object from scene text, woken; fails the test on a bad file.
    engine::GameObject* Load(const std::string& object) {
        std::vector<engine::GameObject*> roots;
        std::string error;
        // The text of one object is wrapped into a whole scene, {"objects": [ ... ]}. A failed
        // load is an EXPECT, not an ASSERT, so the code below still runs, and null comes back if
        // no root was made.
        EXPECT_TRUE(rt.loader().LoadText(R"({"objects": [)" + object + "]}", "movers.json",
                                         rt.world().activeScene(), roots, error))
            << error;
        rt.world().Wake(roots);
        return roots.empty() ? nullptr : roots.front();
    }
    // Builds the scene text for one object with one component. LoadWith<SnapToGrid>("SnapToGrid",
    // "{}") loads an object named "Mover" at [0, 0, 0] whose component has no fields set, so it
    // keeps its defaults. The type string and T must name the same class, or GetComponent finds
    // nothing and the test fails with a null result.
    template <class T>
    T* LoadWith(const std::string& type, const std::string& fields,
                const std::string& position = "[0, 0, 0]") {
        engine::GameObject* go =
            Load(R"({"name": "Mover", "position": )" + position + R"(, "components": [{"type": ")" +
                 type + R"(", "fields": )" + fields + "}]}");
        T* c = go ? go->GetComponent<T>() : nullptr;
        EXPECT_TRUE(c);
        return c;
    }
    // The Drift sits on an object of its own, not on the one it moves, so destroying the mover
    // does not stop it. Tests that loop have to destroy it as well.
    Drift* DriftOf(engine::Transform& t, Vector3 step) {
        Drift* d = engine::GameObject::Create("Drift")->AddComponent<Drift>();
        d->target = &t;
        d->step = step;
        return d;
    }

    // Declared first, so it is built before the constructor body creates any object and destroyed
    // after the members below it.
    engine::Runtime rt;
    GameManager* gm = nullptr;
    GameCamera* cam = nullptr;
    engine::GameObject* hero = nullptr;
    FakeHeroLink heroLink;
};

// 32 pixels at 32 pixels a unit make a sprite one unit square. With its pivot in the middle, the
// lower left corner lies half a unit left of and below the object's position.
std::shared_ptr<engine::Sprite> UnitSprite() {
    return std::make_shared<engine::Sprite>(nullptr, engine::Rect{0, 0, 32, 32},
                                            Vector2{0.5f, 0.5f}, 32.0f, "unit");
}

// Frames until `done`, or -1 after `max`.
template <class F>
int FramesUntil(engine::Runtime& rt, F&& done, int max = 1000) {
    // Counting starts at 1, so the result is the number of steps taken. The condition runs after
    // each step, which lets a caller use it to sample the frame as well.
    for (int i = 1; i <= max; ++i) {
        rt.Step();
        if (done()) return i;
    }
    return -1;
}

TEST_F(Movers, SinXSwaysForItsTimeThenSwitchesOffExactlyAtItsStart) {
    // The time is counted in scaled seconds, so half speed must take twice the frames: 120 at
    // scale 1 and 240 at 0.5.
    for (float scale : {1.0f, 0.5f}) {
        SCOPED_TRACE(scale);
        SinX* s = LoadWith<SinX>("SinX", R"({"amplitude": 0.5, "frequency": 5, "shutoffAfter": 2})",
                                 "[3, 1, 0]");
        engine::Time::timeScale = scale;
        bool swayed = false;
        const int frames = FramesUntil(rt, [&] {
            // Remembers any departure from x = 3. Without it, a mover that stood still until its
            // time ran out would pass the position checks below.
            swayed = swayed || s->transform().localPosition().x != 3;
            return !s->enabled();
        });
        // Two seconds of scaled time at 60 frames a second.
        EXPECT_NEAR(frames, 120 / scale, 1);
        EXPECT_TRUE(swayed);
        // Compared exactly: the last frame has to put the start position back, since the sine is
        // rarely at zero when the time runs out.
        EXPECT_EQ(s->transform().localPosition(), Vector3(3, 1, 0));
        rt.Run(3);
        EXPECT_EQ(s->transform().localPosition(), Vector3(3, 1, 0));
        // The extra step gives the destruction a frame to take effect before the next pass loads
        // its own object.
        engine::Destroy(&s->gameObject());
        rt.Step();
    }
}

TEST_F(Movers, AGamePauseHoldsSinXButNotSinYsStartDelay) {
    SinX* x = LoadWith<SinX>("SinX", R"({"amplitude": 1, "initalPauseBeforeStarting": 0.5})");
    SinY* y = LoadWith<SinY>("SinY", R"({"amplitude": 1, "actiaveAfterTime": 0.5})");
    gm->pause = true;
    // Sixty frames are one second, twice either delay. SinX may not count even one of them, as a
    // single frame of 1/60 would bring 0.5 down to about 0.483, below the 0.49 checked. SinY's
    // delay does run out, but its position stays put.
    rt.Run(60);
    EXPECT_GT(x->initalPauseBeforeStarting, 0.49f);
    EXPECT_LT(y->actiaveAfterTime, 0);
    EXPECT_EQ(y->transform().localPosition().y, 0) << "the bob itself waits for the game";
    gm->pause = false;
    // Five frames are about 0.08 seconds: enough for SinY, whose delay is already over, to leave
    // 0, and far too few for SinX's half second.
    rt.Run(5);
    EXPECT_NE(y->transform().localPosition().y, 0);
    EXPECT_EQ(x->transform().localPosition().x, 0) << "still in its own start delay";
}

TEST_F(Movers, SinYInDifferenceModeMovesAnEnemyThroughItsMoverSoAWallStopsTheBob) {
    // A ceiling 0.1 above the body's top; the plain object beside it has no enemy.
    engine::GameObject* ceiling = engine::GameObject::Create("Ceiling");
    ceiling->SetLayer(engine::Layers::NameToLayer("Collide"));
    // One unit high and centred at 1.1, the ceiling has its underside at 0.6. It spans x from -2
    // to 2, so the plain object at x = 5 is not below it.
    ceiling->transform().SetPosition({0, 1.1f, 0});
    ceiling->AddComponent<engine::BoxCollider2D>()->SetSize({4, 1});
    engine::GameObject* body = engine::GameObject::Create("Enemy");
    // Half a unit high, so the top is 0.25 above the centre. The centre can therefore rise to 0.6
    // - 0.25 = 0.35 before the box touches the ceiling.
    body->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});
    body->AddComponent<SwayBody>()->collisionMask = engine::LayerMask::GetMask({"Collide"});
    const std::string fields =
        R"({"amplitude": 1, "frequency": 3, "moveByDifference": true, "moveEnemyByDiff": true})";
    body->AddComponent<SinY>();
    engine::GameObject* plain = Load(R"({"name": "Plain", "position": [5, 0, 0],
        "components": [{"type": "SinY", "fields": )" +
                                     fields + "}]}");
    SinY* bob = body->GetComponent<SinY>();
    // These must match the text given to the plain object, so that the collision mover and the
    // ceiling are what make the two heights differ.
    bob->amplitude = 1;
    bob->frequency = 3;
    bob->moveByDifference = bob->moveEnemyByDiff = true;
    float bodyTop = 0, plainTop = 0;
    // One second takes the sine over its peak and part of the way down again, so the highest point
    // is recorded frame by frame instead of being read at the end.
    for (int i = 0; i < 60; ++i) {
        rt.Step();
        bodyTop = std::max(bodyTop, body->transform().position().y);
        plainTop = std::max(plainTop, plain->transform().position().y);
    }
    EXPECT_NEAR(bodyTop, 0.35f, 0.01f) << "the box's top stops at the ceiling at 0.6";
    EXPECT_GT(plainTop, 0.99f);
    EXPECT_EQ(body->transform().position().x, 0);
}

TEST_F(Movers, SinYDifferenceModeAlongXLayersOnOtherMovement) {
    SinY* s = LoadWith<SinY>(
        "SinY", R"({"amplitude": 1, "moveByDifference": true, "moveByDiffX": true})", "[2, 1, 0]");
    // This mover changes y alone while the bob runs along x. A bob that set the whole position
    // from its start would wipe out these steps.
    DriftOf(s->transform(), {0, 0.1f, 0});
    rt.Run(30);
    const Vector3 p = s->transform().localPosition();
    // The start x of 2 plus the sine at SinY's own clock, so the check does not depend on when
    // that clock began. The 5 is the frequency SinY has when the text sets none. The tolerance
    // allows for the rounding of 30 added differences.
    EXPECT_NEAR(p.x, 2 + std::sin(5 * s->sinTime), 1e-4f);
    EXPECT_NEAR(p.y, 1 + 3.0f, 1e-4f) << "y is left to the other mover";
}

TEST_F(Movers, SnapToGridMovesTheSpriteCornerDownAndLeftOntoTheGrid) {
    struct Case {
        // The grid size in sprite pixels, 32 to a unit, so 8 means steps of 0.25. The corner
        // starts at (1.8 - 0.5, 2.2 - 0.5) = (1.3, 1.7) and goes down to the next step on both
        // axes, to (1.25, 1.5). Rounding to the nearest step would give y = 1.75.
        int snapTo;
        Vector2 corner;
    } cases[] = {
        {8, {1.25f, 1.5f}},        // quarter units
        {1, {1.28125f, 1.6875f}},  // single pixels
        {32, {1, 1}},              // whole units
        {0, {1.3f, 1.7f}},         // no grid: left alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.snapTo);
        // Without continuousSnap the component would remove itself in play, as the next test
        // shows.
        SnapToGrid* s = LoadWith<SnapToGrid>(
            "SnapToGrid", R"({"continuousSnap": true, "snapTo": )" + std::to_string(c.snapTo) + "}",
            "[1.8, 2.2, 3]");
        auto* sr = s->gameObject().AddComponent<engine::SpriteRenderer>();
        sr->sprite = UnitSprite();
        rt.Step();
        EXPECT_NEAR(sr->bounds().min().x, c.corner.x, 1e-5f);
        EXPECT_NEAR(sr->bounds().min().y, c.corner.y, 1e-5f);
        // A snap also flattens z from 3 to 0. Nothing is checked about z when there is no grid.
        if (c.snapTo > 0) {
            EXPECT_EQ(s->transform().position().z, 0);
        }
        engine::Destroy(&s->gameObject());
        rt.Step();
    }
}

TEST_F(Movers, InPlaySnapToGridRemovesItselfWithoutSnapping) {
    SnapToGrid* s = LoadWith<SnapToGrid>("SnapToGrid", "{}", "[1.8, 2.2, 3]");
    // The object is kept by reference because the component is gone after the frames below, and s
    // must not be used then.
    engine::GameObject& go = s->gameObject();
    go.AddComponent<engine::SpriteRenderer>()->sprite = UnitSprite();
    rt.Run(2);
    EXPECT_EQ(go.GetComponent<SnapToGrid>(), nullptr);
    EXPECT_EQ(go.transform().position(), Vector3(1.8f, 2.2f, 3));
}

TEST_F(Movers, GoToObjectXYLinearReachesTheHeroPlusOffsetWhenItsTimeRunsOutThenFollows) {
    for (float scale : {1.0f, 0.5f}) {
        SCOPED_TRACE(scale);
        // Put back on every pass, because the Drift of the pass before has moved the hero.
        hero->transform().SetPosition({4, 2, 0});
        GoToObjectXY* g = LoadWith<GoToObjectXY>(
            "GoToObjectXY", R"({"player": true, "offset": [1, 0.5, 0], "time": 1})");
        engine::Time::timeScale = scale;
        const Vector3 goal{5, 2.5f, 0};
        // A sixth of a scaled second either way: 10 frames at full speed, 20 at half. With the 50
        // or 100 frames that follow, exactly one scaled second has passed, the mover's whole time.
        rt.Run(static_cast<int>(10 / scale));
        EXPECT_GT((goal - g->transform().position()).magnitude(), 0.5f) << "still on the way";
        rt.Run(static_cast<int>(50 / scale));
        EXPECT_EQ(g->transform().position(), goal);
        // The hero starts moving only after the arrival, and in an Update. The exact match after
        // every step means the mover takes its position after that Update, not one frame late.
        Drift* d = DriftOf(hero->transform(), {0.1f, -0.05f, 0});
        for (int i = 0; i < 5; ++i) {
            rt.Step();
            EXPECT_EQ(g->transform().position(),
                      hero->transform().position() + Vector3(1, 0.5f, 0));
        }
        engine::Destroy(&g->gameObject());
        engine::Destroy(&d->gameObject());
        rt.Step();
    }
}

TEST_F(Movers, GoToObjectXYSmoothTightensUntilItSticksExceptDuringATransition) {
    for (bool transitioning : {false, true}) {
        SCOPED_TRACE(transitioning);
        hero->transform().SetPosition({0, 0, 0});
        GoToObjectXY* g = LoadWith<GoToObjectXY>(
            "GoToObjectXY",
            R"({"player": true, "linear": false, "time": 0.3, "timeDecayRate": 1, "onlySetX": true})",
            "[-3, 7, 0]");
        gm->transitions->transitioning = transitioning;
        Drift* d = DriftOf(hero->transform(), {0.05f, 0.05f, 0});
        // One second, far more than the 0.3 seconds in which a decay rate of 1 uses up a smoothing
        // time of 0.3. During a transition the smoothing stays, so the hero, moving 3 units a
        // second, keeps ahead.
        rt.Run(60);
        const Vector3 p = g->transform().position();
        const float lag = hero->transform().position().x - p.x;
        if (transitioning)
            EXPECT_GT(lag, 0.5f);
        else
            EXPECT_NEAR(lag, 0, 1e-3f);
        // The hero climbs 0.05 a frame, so a y that was followed would have left 7.
        EXPECT_EQ(p.y, 7) << "onlySetX keeps its own y";
        engine::Destroy(&g->gameObject());
        engine::Destroy(&d->gameObject());
        rt.Step();
    }
}

TEST_F(Movers, StayOnObjectXYSitsOnTheGameCameraPlusOffsetAfterEveryFrame) {
    struct Case {
        const char* fields;
        // Which axes keep the object's loaded position, and whether z is forced to 0 instead of
        // following the camera.
        bool ownX, ownY, zeroZ;
    } cases[] = {
        {"{}", false, false, false},
        {R"({"onlySetX": true})", false, true, false},
        {R"({"onlySetY": true})", true, false, false},
        {R"({"zeroZ": true})", false, false, true},
    };
    const Vector3 own{9, 8, 7};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        // The Drift of the case before has moved the camera, so it goes back to its start.
        cam->transform().SetPosition({0, 0, -10});
        StayOnObjectXY* s = LoadWith<StayOnObjectXY>("StayOnObjectXY", c.fields, "[9, 8, 7]");
        s->gameCamera = true;
        s->offset = {1, 2, 0};
        // The camera moves in the Update of an object made after the follower.
        Drift* d = DriftOf(cam->transform(), {0.25f, -0.5f, 0});
        for (int i = 1; i <= 3; ++i) {
            rt.Step();
            // The offset gives the 1 and 2; the 5 is the distance the follower keeps from the
            // camera in z. After frame 1 the camera is at (0.25, -0.5, -10), so the follower
            // belongs at (1.25, 1.5, -5). Its own z of 7 plays no part.
            const Vector3 on = cam->transform().position() + Vector3(1, 2, 5);
            const Vector3 want{c.ownX ? own.x : on.x, c.ownY ? own.y : on.y, c.zeroZ ? 0 : on.z};
            EXPECT_EQ(s->transform().position(), want) << "frame " << i;
        }
        engine::Destroy(&s->gameObject());
        engine::Destroy(&d->gameObject());
        rt.Step();
    }
}

TEST_F(Movers, TheCursorMarkerStaysHiddenWhileTheOnlyFingerRestsOnTheTimeButton) {
    // World points are screen points here (no camera); the time button is a unit square at 0.
    engine::GameObject* buttonObject = engine::GameObject::Create("Time Button");
    TouchTimeButton* button = buttonObject->AddComponent<TouchTimeButton>();
    buttonObject->transform().SetLocalPosition({0, 0, 0});
    // A unit square round the origin reaches 0.5 each way, so the first touch at (0.2, 0.1) is on
    // the button and the second at (3, 3) is off it.
    button->SetButtonSize({1, 1});
    StayOnObjectXY* s = LoadWith<StayOnObjectXY>("StayOnObjectXY", R"({"cursor": true})");
    auto* marker = s->gameObject().AddComponent<engine::SpriteRenderer>();
    marker->SetEnabled(false);
    gm->touchMode = true;
    std::string error;
    ASSERT_TRUE(
        rt.GetSystem<engine::InputSystem>().UseScriptText("frame 2 touch began 0 0.2 0.1\n"
                                                          "frame 6 touch ended 0\n"
                                                          "frame 10 touch began 1 3 3\n"
                                                          "frame 14 touch ended 1\n",
                                                          "marker", error))
        << error;
    // One character per frame, so a failure prints the whole timeline. The first character is
    // frame 0, which makes the marks at positions 10 to 14 the script's frames 10 to 14.
    std::string seen;
    for (int f = 0; f < 17; ++f) {
        rt.Step();
        seen += marker->enabled() ? '+' : '.';
    }
    // A lifting finger still counts in the frame it ends.
    EXPECT_EQ(seen, "..........+++++..");
    // Out of touch mode, D-pad mode shows it.
    gm->touchMode = false;
    gm->dpadMode = true;
    rt.Step();
    EXPECT_TRUE(marker->enabled());
}

}  // namespace
