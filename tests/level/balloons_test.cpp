// The balloons from their shipped templates: the floating balloon and who may grab it, the ride
// (pokes, the pull back over the hero, the hanging pull, enemies, the pops and what they leave
// the hero and the camera rig), and the pendulum balloon's swing.
#include <cmath>
#include <string>

#include "app/register_types.h"
#include "core/camera/camera_man.h"
#include "enemies/enemy.h"
#include "enemies/register_enemy_types.h"
#include "engine/platform/log.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/tiled_level.h"
#include "engine/scene/tiled_map.h"
#include "level/balloons/balloon.h"
#include "level/balloons/balloon_not_grabbed.h"
#include "level/balloons/balloon_old.h"
#include "level/buttons/balloon_button.h"
#include "level/ropes/rope.h"
#include "level_world.h"
#include "tools/placing/tool_links.h"

namespace level_test {
namespace {

// Steps the shipped balloon templates through a running world and checks velocities, hero states,
// camera flags and what is left after a pop. A test places a hero and a floating balloon, steps
// until the grab sets Balloon::Instance, then pokes, moves, pops or kills and reads the result.
// Instance is static, so tests that ride more than once must pop or destroy the balloon and remove
// the hero before the next round. The pendulum tests build on the same world but drive a
// BalloonOld, which starts swinging without a grab.
class Balloons : public LevelWorld {
  protected:
    void SetUp() override {
        RegisterEnemyTypes();
        StartServices();
        cam->cameraBounds = {{0, 0, 0}, {10, 6, 0}};
        Ground({-20, -1}, {20, 0});
        engine::GameObject* rigObj = engine::GameObject::Create("Rig");
        // The object is switched off before CameraMan is added: the tests need the rig just as a
        // holder of verticalStage, which the grab clears and the pop restores.
        rigObj->SetActive(false);
        rig = rigObj->AddComponent<CameraMan>();
        gm->cameraMan = rig;
    }
    // The time scale is static, so a value changed during one test would otherwise carry over into
    // the next one in the same process.
    ~Balloons() override { engine::Time::timeScale = 1; }

    // Instantiates the template at z 0. A failed load is recorded with the loader's own message
    // and gives null, because EXPECT_NE does not leave the function.
    engine::GameObject* Copy(const std::string& path, Vector2 at) {
        std::string error;
        engine::GameObject* t = rt.loader().Template(path, error);
        EXPECT_NE(t, nullptr) << error;
        return t ? engine::Instantiate(*t, Vector3(at.x, at.y, 0)) : nullptr;
    }
    BalloonNotGrabbed* Floating(Vector2 at) {
        return Copy("Prefabs/Level/Balloon", at)->GetComponent<BalloonNotGrabbed>();
    }
    // The hero standing at the origin grabs a floating balloon just above him.
    Balloon* Ride() {
        // Overwrites the fixture's hero, so a test that rides in a loop has to destroy the former
        // hero before it calls Ride again.
        hero = MakeHero({0, 0});
        Floating({0, 1});
        // The grab comes from the overlap with the hero, which needs stepped frames; ten are
        // allowed before the set-up counts as failed.
        EXPECT_TRUE(StepUntil([] { return Balloon::Instance; }, 10));
        Balloon* b = Balloon::Instance.get();
        // One more frame, so that the new balloon has run before a test changes its fields.
        rt.Step();
        return b;
    }
    // Steps until the ride's first frames are over and pokes count.
    void PastTheFirstFrames(Balloon* b) {
        while (b->noPrsesFor >= 0) rt.Step();
    }

    Player* hero = nullptr;
    CameraMan* rig = nullptr;
};

TEST_F(Balloons, OnlyALivingHeroOutsideTheBubbleGrabsAFloatingBalloon) {
    struct Case {
        const char* name;
        bool dead;
        const char* state;
        bool grabs;
    } cases[] = {
        {"alive", false, "walk", true},
        {"dead", true, "death", false},
        {"in the bubble", false, "easyBubble", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player* h = MakeHero({0, 0});
        h->SetEnabled(false);  // holds the state the case gives him
        h->dead = c.dead;
        h->state = c.state;
        // A Ref reads false once its object is destroyed, so !f below shows that the grab used up
        // the floating balloon.
        engine::Ref<BalloonNotGrabbed> f = Floating({0, 1});
        rt.Run(3);
        EXPECT_EQ(Balloon::Instance != nullptr, c.grabs);
        EXPECT_EQ(!f, c.grabs);
        EXPECT_EQ(h->balloon, c.grabs);
        if (c.grabs) {
            EXPECT_EQ(h->state, "balloon");
            EXPECT_FALSE(rig->verticalStage);
            // The riding balloon's root carries a second button with the poke sound.
            BalloonButton* own = Balloon::Instance->GetComponent<BalloonButton>();
            ASSERT_NE(own, nullptr);
            EXPECT_TRUE(own->pokeSound);
        }
        // Nothing may reach the next case: a ridden balloon left alive would keep Instance set and
        // make a refused grab look like a successful one. The step afterwards lets the destruction
        // take effect.
        for (Balloon* b : engine::World::Current().FindObjectsOfType<Balloon>())
            engine::Destroy(&b->gameObject());
        if (f) engine::Destroy(&f->gameObject());
        engine::Destroy(&h->gameObject());
        rt.Step();
    }
}

TEST_F(Balloons, AFloatingBalloonRisesByFloatSpeedTimesTheFrameTimeSquared) {
    BalloonNotGrabbed* f = Floating({5, 3});
    // The start-up frame is stepped before y0 is read, so the measured rise covers exactly the 60
    // frames that follow.
    rt.Step();
    const float y0 = f->transform().position().y;
    rt.Run(60);
    const float dt = engine::Time::deltaTime;
    // The frame time counts twice for each frame. With a frame of 1/60 s and a floatSpeed of 1, 60
    // frames give 60 / 3600, about 0.017 units, where a plain speed would give a whole unit.
    EXPECT_NEAR(f->transform().position().y - y0, 60 * f->floatSpeed * dt * dt, 1e-4f);
    engine::BoxCollider2D* grab = f->grabCollider.get();
    ASSERT_NE(grab, nullptr);
    EXPECT_FLOAT_EQ(grab->offset().y, -0.35f);
    EXPECT_FLOAT_EQ(grab->size().y, 1.45f);
}

TEST_F(Balloons, TheToolRefusesASecondBalloonOnlyWhileOneIsRidden) {
    app::ConnectGameLinks();
    // Six units from the origin, out of reach of the hero that Ride places there, so this balloon
    // stays a floating one.
    Floating({6, 1});
    rt.Step();
    EXPECT_FALSE(ToolLevel::BalloonPresent()) << "a floating balloon does not count";
    Balloon* b = Ride();
    EXPECT_TRUE(ToolLevel::BalloonPresent());
    b->Pop(false);
    // No frame is stepped after Pop: the answer has to change within the call, although the popped
    // balloon's object lives on for a while.
    EXPECT_FALSE(ToolLevel::BalloonPresent());
}

TEST_F(Balloons, AFloatingBalloonTouchedWhileRidingDoesNothing) {
    Balloon* b = Ride();
    // Placed right on the hero, so the two overlap from the start and five frames give a second
    // grab ample chance to happen.
    engine::Ref<BalloonNotGrabbed> other = Floating(Vector2(hero->transform().position()));
    rt.Run(5);
    EXPECT_TRUE(other);
    EXPECT_EQ(Balloon::Instance.get(), b);
    EXPECT_EQ(engine::World::Current().FindObjectsOfType<Balloon>().size(), 1u);
}

TEST_F(Balloons, PokesCountFromTheTwelfthFrameAndPushAwayFromTheCursor) {
    hero = MakeHero({0, 0});
    Floating({0, 1});
    ASSERT_TRUE(StepUntil([] { return Balloon::Instance; }, 10));
    Balloon* b = Balloon::Instance.get();
    b->pokeSpeedDecay = 1000;  // the poke's speed stays as it was given
    // The balloon lived through the frame that made it; a poke between two frames counts in
    // the next one.
    int first = 0;
    // Counting starts at 2 because the balloon's first frame is already over. An ignored poke
    // leaves the zeroed velocity at 0, so the first change marks the first frame that counts:
    // pokes in frames 2 to 11 are lost and the one in frame 12 works. If none ever counts, first
    // stays 0 and the check below fails too.
    for (int frame = 2; frame <= 20 && !first; ++frame) {
        b->velocity = {0, 0};
        b->Poke(1, 0);
        if (b->velocity.x != 0) first = frame;
        rt.Step();
    }
    EXPECT_EQ(first, 12);

    struct Case {
        const char* name;
        Vector2 cursor;  // from the button
        Vector2 velocity;
    } cases[] = {
        {"cursor left", {-1, 0}, {5, 0}},
        {"cursor right", {1, 0}, {-5, 0}},
        {"cursor below", {0, -1}, {0, 5}},
        {"cursor above", {0, 1}, {0, -7.5f}},
    };
    BalloonButton* button = b->balloonButton.get();
    ASSERT_NE(button, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rt.Step();
        b->velocity = {0, 0};
        b->smoothvelocity = {0, 0};
        // The cursor is set relative to the button, not the balloon's root, since the button's
        // position is where the push direction is measured from.
        PointAt(Vector2(button->transform().position()) + c.cursor);
        // Stands in for letting go of the mouse. The latch is still set from the case before, and
        // Press would otherwise do nothing.
        button->oncePerPress = false;
        button->Press();
        EXPECT_NEAR(b->velocity.x, c.velocity.x, 0.05f);
        EXPECT_NEAR(b->velocity.y, c.velocity.y, 0.05f);
        // A press pokes once however long it is held.
        b->velocity = {0, 0};
        button->Press();
        EXPECT_FLOAT_EQ(b->velocity.magnitude(), 0);
    }
}

TEST_F(Balloons, AClickOnTheBalloonPokesItOncePerPress) {
    Balloon* b = Ride();
    PastTheFirstFrames(b);
    b->smoothvelocity = {0, 0};
    // The balloon moves while it is ridden, so the cursor is put 0.3 to its left again after each
    // frame to stay on the click area.
    auto aim = [&] { PointAt(Vector2(b->transform().position()) + Vector2(-0.3f, 0)); };
    aim();
    const int at = rt.framesRun();
    // The button goes down two frames from now and up after 30, while the loop runs 25 frames, so
    // it is held until the loop ends and any further poke would come from the same press.
    Script("frame " + std::to_string(at + 2) + " mouse down Left\nframe " +
           std::to_string(at + 30) + " mouse up Left\n");
    float fastest = 0;
    int pokes = 0;
    float last = b->velocity.x;
    for (int i = 0; i < 25; ++i) {
        rt.Step();
        aim();
        // A poke shows as a jump of more than 1 in a single frame; slower changes of the speed are
        // not counted.
        if (b->velocity.x > last + 1) ++pokes;
        last = b->velocity.x;
        fastest = std::max(fastest, b->velocity.x);
    }
    EXPECT_GT(fastest, 3) << "pushed right, away from the cursor on its left";
    EXPECT_LE(pokes, 2) << "the click area and the balloon's own button poke at most once each";
}

TEST_F(Balloons, WithPokeAnywhereAFreshPressFarFromTheBalloonPokesIt) {
    for (bool anywhere : {false, true}) {
        SCOPED_TRACE(anywhere);
        Balloon* b = Ride();
        PastTheFirstFrames(b);
        b->balloonButton->pokeAnywhere = anywhere;
        b->smoothvelocity = {0, 0};
        b->velocity = {0, 0};
        // Far to the left of the balloon, nowhere near its click area.
        auto aim = [&] { PointAt(Vector2(b->transform().position()) + Vector2(-4, 0)); };
        aim();
        const int at = rt.framesRun();
        // Down and up both fall within the four frames stepped below, so the loop sees the whole
        // press.
        Script("frame " + std::to_string(at + 1) + " mouse down Left\nframe " +
               std::to_string(at + 3) + " mouse up Left\n");
        float fastest = 0;
        for (int i = 0; i < 4; ++i) {
            rt.Step();
            aim();
            fastest = std::max(fastest, b->velocity.x);
        }
        EXPECT_EQ(fastest > 3, anywhere);
        b->Pop(false);
        // Gives the pop time to run out before the hero is removed, so the next round starts with
        // neither of them.
        rt.Run(40);
        engine::Destroy(&hero->gameObject());
        rt.Step();
    }
}

TEST_F(Balloons, ABalloonFarFromTheHeroIsPulledBackAtSix) {
    Balloon* b = Ride();
    // As in the poke test, this keeps the velocity from being worn down before it is read.
    b->pokeSpeedDecay = 1000;
    struct Case {
        float offset, vx;
    } cases[] = {{1.2f, -6}, {-1.2f, 6}, {0.5f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        Vector3 h = hero->transform().position();
        b->transform().SetPosition({h.x + c.offset, b->transform().position().y, 0});
        b->velocity = {0, 0};
        b->smoothvelocity = {0, 0};
        // Called directly instead of stepping a frame, so neither the hero nor the physics moves
        // between placing the balloon and reading its velocity.
        b->MovementStep();
        EXPECT_NEAR(b->velocity.x, c.vx, 0.01f);
    }
}

TEST_F(Balloons, TheHeroIsPulledAtMostAFifthOfAUnitAndLessEachFrame) {
    Balloon* b = Ride();
    // Lifted off the ground, with the balloon raised by 4, so that the gap between them grows by
    // 3.5. Six pulls of at most 0.15 close no more than 0.9 of it, which keeps the hero far from
    // the rope's end in all six frames.
    hero->transform().SetPosition(hero->transform().position() + Vector3(0, 0.5f, 0));
    b->transform().SetPosition(b->transform().position() + Vector3(0, 4, 0));
    for (int i = 0; i < 6; ++i) {
        const Vector2 before(hero->transform().position());
        rt.Step();
        const float moved = (Vector2(hero->transform().position()) - before).magnitude();
        EXPECT_LE(moved, 0.15f + 1e-4f) << i;
        EXPECT_GT(moved, 0.14f) << i << ": far below the rope's end he is pulled the full step";
    }
}

TEST_F(Balloons, AnEnemyTouchingTheBalloonIsSquishedAndBouncesItAway) {
    Balloon* b = Ride();
    PastTheFirstFrames(b);
    b->vSpeed = 0;
    const Vector3 at = b->transform().position();
    Enemy* e = Copy("Prefabs/Walking_Enemy", {at.x + 0.45f, at.y - 0.1f})->GetComponent<Enemy>();
    // Without gravity the enemy keeps its height and drifts left at 0.5 a second into the balloon,
    // instead of falling past it.
    e->useGravity = false;
    e->velocity = {-0.5f, 0};
    ASSERT_TRUE(StepUntil([&] { return e->dead; }, 30));
    EXPECT_LT(b->velocity.x, -1) << "bounced left, away from the enemy on its right";
    EXPECT_FALSE(hero->dead);
}

TEST_F(Balloons, ADeathOnTheRidePopsTheBalloonAndLeavesTheHeroDead) {
    Balloon* b = Ride();
    // The pop destroys the balloon some frames later, so its end is watched through a Ref; the
    // rope gets its own because it is checked after the pop has begun.
    engine::Ref<Balloon> ref = b;
    engine::Ref<Rope> rope = b->rope;
    hero->Death(false, Vector2(hero->transform().position()));
    // The rope's end object lives to the end of the frame of the pop, far off here.
    ASSERT_TRUE(b->ropeEndPt);
    b->ropeEndPt->transform().SetPosition({50, 50, 0});
    rt.Step();
    EXPECT_TRUE(b->popping);
    EXPECT_FALSE(Balloon::Instance);
    ASSERT_TRUE(rope);
    // The end object was moved to x 50, so a rope still following it would report 50 here.
    EXPECT_LT(rope->GetEndPoint().x, 10) << "the rope let go of the end the pop destroys";
    ASSERT_TRUE(StepUntil([&] { return !ref; }, 60));
    EXPECT_TRUE(hero->dead);
    EXPECT_EQ(hero->state, "death");
    EXPECT_FALSE(hero->balloon);
}

TEST_F(Balloons, AWinPopsTheBalloonWithoutLettingTheHeroGo) {
    Balloon* b = Ride();
    engine::Ref<Balloon> ref = b;
    hero->Win();
    ASSERT_TRUE(StepUntil([&] { return !ref; }, 60));
    // The pop has finished by now, so a pop that released the hero as on an ordinary ride would
    // have replaced his state.
    EXPECT_EQ(hero->state, "win");
}

TEST_F(Balloons, ThePopGivesTheRigTheVerticalStageItHadAtTheGrab) {
    for (bool vertical : {false, true}) {
        SCOPED_TRACE(vertical);
        // Has to be set before Ride, because the grab remembers the flag and then clears it. The
        // value false is run as well, to show that the pop restores the old value and does not
        // simply switch the flag on.
        rig->verticalStage = vertical;
        Balloon* b = Ride();
        EXPECT_FALSE(rig->verticalStage);
        b->Pop(false);
        EXPECT_EQ(rig->verticalStage, vertical);
        rt.Run(40);
        engine::Destroy(&hero->gameObject());
        rt.Step();
    }
}

TEST_F(Balloons, APopHandsTheCursorBackAndShowsThePreviewWhereThereIsOne) {
    // The round without a placer shows that Pop copes with a button that has no bpc to show a
    // preview on.
    for (bool placer : {false, true}) {
        SCOPED_TRACE(placer);
        BlockPlaceController* bpc = placer ? MakePlacer(MakeTool()) : nullptr;
        Balloon* b = Ride();
        PointAt(Vector2(b->transform().position()));
        rt.Run(2);
        if (bpc) {
            // Hidden by hand first, and the cursor blocked by hand below, so that both checks see
            // a change made by Pop and not a state that was there all along.
            bpc->HideShowPreview(true);
            b->balloonButton->bpc = bpc;
        }
        cursor->cantPlaceObj = true;
        b->Pop(false);
        EXPECT_FALSE(cursor->cantPlaceObj);
        if (bpc) {
            EXPECT_FALSE(bpc->previewHidden);
        }
        rt.Run(40);
        engine::Destroy(&hero->gameObject());
        rt.Step();
    }
}

// Adds the set-up for a BalloonOld, which needs no grab: the hero only has to stand near it when
// it starts.
class Pendulum : public Balloons {
  protected:
    // The hero standing at `feet` under the shipped pendulum balloon at `at`, started.
    BalloonOld* Hang(Vector2 feet, Vector2 at) {
        hero = MakeHero(feet);
        BalloonOld* p = Copy("Prefabs/Level/Pendulum_Balloon", at)->GetComponent<BalloonOld>();
        // The first frame starts the balloon, which takes hold of the hero and builds the string
        // if he can hang.
        rt.Step();
        return p;
    }
};

TEST_F(Pendulum, TheFirstHalfSwingGivesTheStartPlusFiveThenShrinksByTheFriction) {
    BalloonOld* p = Hang({0, 0}, {1.5f, 2.5f});
    // A floor of 0 lets the swing shrink freely; the floor is tested on its own at the end.
    p->minSwingAngle = 0;
    p->state = "swing";
    p->swingMaxDeg = 40;
    std::vector<float> seen{p->swingMaxDeg};
    // Swing is called directly, 240 times at most, which is four seconds of frames. Each change of
    // swingMaxDeg is noted once, so seen holds the start value and the three that follow.
    for (int i = 0; i < 60 * 4 && seen.size() < 4; ++i) {
        p->Swing();
        if (p->swingMaxDeg != seen.back()) seen.push_back(p->swingMaxDeg);
    }
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_FLOAT_EQ(seen[1], 45);
    // From here each half swing keeps 0.8 of the one before: 45 * 0.8 = 36, then 36 * 0.8 = 28.8.
    EXPECT_FLOAT_EQ(seen[2], 36);
    EXPECT_FLOAT_EQ(seen[3], 28.8f);
    p->minSwingAngle = 25;
    for (int i = 0; i < 60 * 3; ++i) p->Swing();
    // The next value would be 28.8 * 0.8 = 23.04, which is below the floor of 25, so the swing
    // stops shrinking there.
    EXPECT_FLOAT_EQ(p->swingMaxDeg, 25);
}

TEST_F(Pendulum, TheHeroHangsAndTheStringTurnsOnlyInStepsOf22) {
    // Must exist before Hang, since the line it looks for is logged while the balloon starts.
    engine::LogCapture log;
    BalloonOld* p = Hang({0, 0}, {1, 2.5f});
    EXPECT_TRUE(p->active);
    EXPECT_TRUE(log.Contains(MaxDegLine(p->swingMaxDeg))) << MaxDegLine(p->swingMaxDeg);
    ASSERT_EQ(p->segemnts.size(), 4u);
    float minX = 1e9f, maxX = -1e9f;
    for (int i = 0; i < 120; ++i) {
        rt.Step();
        EXPECT_EQ(hero->state, "balloon");
        for (const engine::Ref<engine::GameObject>& s : p->segemnts) {
            const float z = s->transform().eulerAngles().z;
            // The remainder is the signed distance to the nearest multiple of 22: an angle of 44
            // gives 0, one of 43 gives -1 and fails.
            EXPECT_NEAR(std::remainder(z, 22.0f), 0, 1e-3f) << z;
        }
        minX = std::min(minX, hero->transform().position().x);
        maxX = std::max(maxX, hero->transform().position().x);
    }
    EXPECT_LT(minX, 1 - 0.2f);
    EXPECT_GT(maxX, 1 + 0.2f) << "he swings to both sides of the balloon";
}

TEST_F(Pendulum, NeverActiveForADeadHeroAndGoneWhenHeEntersTheBubble) {
    hero = MakeHero({0, 0});
    // Disabled so that his own update cannot change the dead state set by hand.
    hero->SetEnabled(false);
    hero->dead = true;
    hero->state = "death";
    BalloonOld* p = Copy("Prefabs/Level/Pendulum_Balloon", {1, 2.5f})->GetComponent<BalloonOld>();
    rt.Run(30);
    EXPECT_FALSE(p->active);
    EXPECT_TRUE(p->segemnts.empty());
    // The first pair is removed before the second half, so that the new balloon finds the living
    // hero and not the dead one.
    engine::Destroy(&hero->gameObject());
    engine::Destroy(&p->gameObject());
    rt.Step();

    // Held as a Ref because the balloon destroys itself once the hero is in the bubble.
    engine::Ref<BalloonOld> q = Hang({0, 0}, {1, 2.5f});
    ASSERT_TRUE(q->active);
    hero->SetEnabled(false);
    hero->state = "easyBubble";
    rt.Run(2);
    EXPECT_FALSE(q);
}

TEST_F(Pendulum, ASwingTimeRepositionTimeOrFrictionOfZeroIsRefusedAtLoad) {
    // A map with nothing but a pendulum balloon whose property is `value`.
    auto load = [&](const char* property, float value, std::string& error) {
        // Parsed anew on each call, so the object carries just the one property under test.
        nlohmann::json doc = nlohmann::json::parse(R"({
          "orientation": "orthogonal", "width": 1, "height": 1, "tilewidth": 16,
          "tileheight": 16, "infinite": false, "tilesets": [],
          "layers": [{"type": "objectgroup", "name": "Things", "objects": [
            {"id": 1, "name": "Pendulum", "type": "Prefabs/Level/Pendulum_Balloon", "x": 8,
             "y": 8, "point": true, "properties": []}]}]})");
        doc["layers"][0]["objects"][0]["properties"].push_back(
            {{"name", property}, {"type", "float"}, {"value", value}});
        engine::TiledMap map;
        nlohmann::json scene;
        std::vector<engine::GameObject*> roots;
        // The steps run in order and stop at the first failure, so error holds the message of the
        // step that refused the map.
        return engine::TiledMap::Parse(doc.dump(), "pendulum.tmj", map, error) &&
               engine::TiledMapToScene(map, "levels", rt.loader(), scene, error) &&
               rt.loader().LoadJson(scene, map.label, rt.world().activeScene(), roots, error);
    };
    for (const char* field : {"swingTime", "repositionTime", "swingFriction"}) {
        SCOPED_TRACE(field);
        std::string error;
        EXPECT_FALSE(load(field, 0, error));
        // The refusal has to name the map, the property and the reason, so that the bad value can
        // be found in a large level.
        EXPECT_NE(error.find("pendulum.tmj"), std::string::npos) << error;
        EXPECT_NE(error.find(field), std::string::npos) << error;
        EXPECT_NE(error.find("must not be 0"), std::string::npos) << error;
        error.clear();
        // The same property with 0.5 loads, which shows that the zero was refused and not the
        // property itself.
        EXPECT_TRUE(load(field, 0.5f, error)) << error;
    }
}

}  // namespace
}  // namespace level_test
