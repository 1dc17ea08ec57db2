// Rotating planks, the see-saw, their tick and the beetle rope bridge, from the shipped
// templates: a turn refused into a wall, who is carried, the tick's lifetime, gone passengers,
// the see-saw's weight and letting go, the rope's plank link and its refusal of a short rope.
#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/math/game_math.h"
#include "core/movers/register_core_mover_types.h"
#include "engine/audio/audio_clip.h"
#include "engine/math/mathf.h"
#include "engine/platform/log.h"
#include "engine/render/sprite_renderer.h"
#include "level/planks/moving_block_tick_sound.h"
#include "level/planks/rotating_block.h"
#include "level/planks/rotating_hinge_block.h"
#include "level/ropes/beetle_rope_platforma.h"
#include "level_world.h"
#include "player/movement/controller_2d.h"
#include "support/asset_override.h"

namespace level_test {
namespace {

// One frame's length, used to turn the see-saw's rate per second into degrees per step.
constexpr float kDt = 1.0f / 60;

// Tests place planks, see-saws and bodies around y 2, step a few frames and compare angles and
// positions. A turn may take effect only from the second step, so several tests spend one step on
// waking before they take a baseline.
class Planks : public LevelWorld {
  protected:
    Planks() {
        RegisterCoreMoverTypes();  // the beetles bob
        StartServices();
        View({0, 2}, {10, 6});
    }

    engine::GameObject* Make(const std::string& path, Vector2 at) {
        std::string error;
        engine::GameObject* t = rt.loader().Template(path, error);
        EXPECT_NE(t, nullptr) << error;
        return t ? engine::Instantiate(*t, Vector3{at.x, at.y, 0}) : nullptr;
    }

    void View(Vector2 centre, Vector2 half) {
        cam->transform().SetPosition({centre.x, centre.y, -10});
        // The camera sits back at z -10, but its bounds are centred on z 0, the plane on which the
        // test objects are placed.
        cam->cameraBounds = {{centre.x, centre.y, 0}, {half.x, half.y, 0}};
    }

    RotatingBlock* Plank(Vector2 at, float speed) {
        auto* p = Make("Prefabs/Level/Rotating_Plank", at)->GetComponent<RotatingBlock>();
        // The speed is set before the first step, replacing the template's value. A positive speed
        // turns counter-clockwise.
        p->rotateSpeed = speed;
        return p;
    }

    RotatingHingeBlock* SeeSaw(Vector2 at, float z) {
        engine::GameObject* go = Make("Prefabs/Level/See_Saw", at);
        go->transform().SetEulerAngles({0, 0, z});
        return go->GetComponent<RotatingHingeBlock>();
    }

    // A body that only moves when something moves it, its box's bottom middle at `feet`.
    static Controller2D* Body(Vector2 feet) {
        engine::GameObject* go = engine::GameObject::Create("Body");
        go->SetLayer(engine::Layers::NameToLayer("Enemies"));
        // The box is 0.5 high and centred on the object, so raising it by 0.25 puts its bottom at
        // the feet: feet at y 2.25 give a centre at 2.5.
        go->transform().SetPosition({feet.x, feet.y + 0.25f, 0});
        go->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});
        auto* c = go->AddComponent<Controller2D>();
        c->collisionMask = engine::LayerMask::GetMask({"Collide"});
        return c;
    }

    AudioManager* Audio() {
        auto* am = engine::GameObject::Create("Audio")->AddComponent<AudioManager>();
        am->SetupAudioManager();
        // The manager is set up before it is handed to the game manager, so nothing that finds it
        // there meets it half ready.
        gm->am = am;
        return am;
    }

    MovingBlockTickSound* Tick() {
        auto* t = Make("Prefabs/Level/Moving_Block_Tick_Sound", {0, 0})
                      ->GetComponent<MovingBlockTickSound>();
        t->sound = std::make_shared<engine::AudioClip>("tick", 1, 1000,
                                                       std::vector<int16_t>(50000, 1));
        return t;
    }

    static Vector2 Pos(const engine::Component* c) { return c->transform().position(); }
};

TEST_F(Planks, APlankBlockedByAWallKeepsItsAngleAndCarriesNobody) {
    RotatingBlock* plank = Plank({0, 2}, 90);
    // Turning counter-clockwise raises the right end into the wall just above it.
    engine::GameObject* wall = Ground({0.6f, 2.25f}, {1.2f, 3});
    // The rider stands on the left end, which sinks in a counter-clockwise turn. An unchanged
    // height of 2.5 therefore shows that a refused turn moves nobody.
    Controller2D* rider = Body({-0.5f, 2.25f});
    // Unblocked, 30 frames at 90 degrees a second would be about 45 degrees, so staying at 0
    // cannot be mistaken for a slow start.
    rt.Run(30);
    EXPECT_NEAR(plank->Z(), 0, 1e-3f);
    EXPECT_NEAR(Pos(rider).x, -0.5f, 1e-4f);
    EXPECT_NEAR(Pos(rider).y, 2.5f, 1e-4f);

    engine::Destroy(wall);
    rt.Run(10);
    EXPECT_GT(plank->Z(), 5) << "the way free, it turns";
    EXPECT_LT(Pos(rider).y, 2.5f - 0.05f) << "and the rider on the left end goes down with it";
}

TEST_F(Planks, ATurningPlankCarriesAnEnemyButNotARisingHero) {
    // The two speeds sit on either side of zero: 1 is rising, -0.1 is barely falling. The enemy
    // rides in both cases and shows that the plank itself turned.
    for (float vy : {1.0f, -0.1f}) {
        SCOPED_TRACE(vy);
        RotatingBlock* plank = Plank({0, 2}, 60);
        Controller2D* enemy = Body({0.6f, 2.25f});
        Player* hero = MakeHero({-0.6f, 2.25f});
        hero->SetEnabled(false);  // he keeps the velocity the test gives him
        hero->velocity = {0, vy};
        rt.Step();  // wakes the plank
        // Positions are taken after the waking step, so only the next step's turn is measured.
        const Vector2 heroAt = Pos(hero);
        const Vector2 enemyAt = Pos(enemy);
        rt.Step();
        EXPECT_GT(plank->Z(), 0.5f);
        // At 60 degrees a second one frame turns 1 degree, which lifts a point 0.6 from the centre
        // by about 0.01, twice the margin asked for.
        EXPECT_GT(Pos(enemy).y, enemyAt.y + 0.005f) << "the right end rises with the enemy";
        const bool rising = vy > 0;
        EXPECT_EQ(Pos(hero) == heroAt, rising) << "only a hero who is not rising is carried";
        EXPECT_EQ(plank->playerOn, !rising);
        // Plank, enemy and hero go before the second pass, which builds its own in the same
        // places.
        for (engine::Component* c : std::initializer_list<engine::Component*>{plank, enemy, hero})
            engine::Destroy(&c->gameObject());
        rt.Step();
    }
}

TEST_F(Planks, TheTickLoopsOnItsChannelWhileAPlankTurnsAndStopsAFrameAfterTheLast) {
    // Both orders are tried because the sound and the plank must find each other whichever is
    // there first. The step between them lets the first one run alone for a frame.
    for (bool plankFirst : {false, true}) {
        SCOPED_TRACE(plankFirst ? "the plank starts before the sound" : "the sound starts first");
        AudioManager* am = Audio();
        MovingBlockTickSound* tick = nullptr;
        if (!plankFirst) tick = Tick();
        RotatingBlock* plank = Plank({0, 2}, 30);
        rt.Step();
        if (plankFirst) tick = Tick();
        rt.Run(3);
        EXPECT_TRUE(am->IsPlaying(5));
        EXPECT_TRUE(tick->soundOn);
        // The plank stays alive and only stops turning, so the silence must come from the missing
        // turn and not from the plank's removal.
        plank->rotateSpeed = 0;
        rt.Step();
        EXPECT_FALSE(am->IsPlaying(5)) << "silent the first frame without a turn";
        EXPECT_FALSE(tick->soundOn);
        engine::Destroy(&plank->gameObject());
        engine::Destroy(&tick->gameObject());
        engine::Destroy(&am->gameObject());
        rt.Step();
    }
}

TEST_F(Planks, AStillPlankNeverAsksForTheTick) {
    AudioManager* am = Audio();
    MovingBlockTickSound* tick = Tick();
    Plank({0, 2}, 0);
    for (int i = 0; i < 30; ++i) {
        rt.Step();
        // Checking after each step catches a request that lasts a single frame, which a check at
        // the end would miss.
        ASSERT_FALSE(am->IsPlaying(5)) << "frame " << i;
        ASSERT_FALSE(tick->soundOn);
    }
}

TEST_F(Planks, TurnedToAnAngleAPlankTakesTheShortWayRound) {
    Audio();
    MovingBlockTickSound* tick = Tick();
    RotatingBlock* plank = Plank({0, 2}, 0);
    // 357 and -3 are the same direction, so the first call must be no turn at all. The second, to
    // -5, is 2 degrees clockwise and ends at 355; a plain subtraction, -5 - 357, would give -362.
    plank->transform().SetEulerAngles({0, 0, 357});
    rt.Step();
    plank->RotateTo(-3);  // the angle a rope link gives, below the x axis
    EXPECT_NEAR(plank->Z(), 357, 1e-3f);
    EXPECT_FALSE(tick->soundOn) << "no turn, so no tick";
    plank->RotateTo(-5);
    EXPECT_NEAR(plank->Z(), 355, 1e-3f);
    EXPECT_TRUE(tick->soundOn);
}

TEST_F(Planks, APassengerDestroyedMidTurnIsForgotten) {
    RotatingBlock* plank = Plank({0, 2}, 20);
    Controller2D* rider = Body({-0.5f, 2.25f});
    rt.Run(4);
    EXPECT_EQ(plank->CachedPassengers(), 1u);
    engine::Destroy(&rider->gameObject());
    rt.Run(4);
    // The cached entry has to go along with the body, otherwise the plank would keep trying to
    // carry something that no longer exists.
    EXPECT_EQ(plank->CachedPassengers(), 0u);
    EXPECT_GT(plank->Z(), 1) << "and the plank turns on";
}

TEST_F(Planks, AnEmptySeeSawReturnsToLevel) {
    // 348 is -12 seen from the other side, so the two cases tilt equally in opposite directions
    // and catch a wrong sign in the return.
    for (float z : {12.0f, 348.0f}) {
        RotatingHingeBlock* s = SeeSaw({0, 2}, z);
        // DeltaAngle wraps the difference, so 348 counts as a tilt of 12 and not 348.
        auto tilt = [&] { return std::fabs(engine::mathf::DeltaAngle(s->Z(), 0)); };
        rt.Step();
        const float before = tilt();
        rt.Run(60);
        EXPECT_LT(tilt(), before - 1) << "from " << z;
        engine::Destroy(&s->gameObject());
        rt.Step();
    }
}

TEST_F(Planks, OnePassengerLeftOfTheCentreTurnsTheSeeSawCounterClockwiseByItsDistance) {
    // The empty see-saw is the control: it gets the same steps without a load, so the difference
    // between the two angles is the passenger's share alone.
    RotatingHingeBlock* empty = SeeSaw({-5, 2}, 0);
    RotatingHingeBlock* loaded = SeeSaw({5, 2}, 0);
    Body({5 - 1.0f, 2.25f});
    rt.Step();  // wakes both
    rt.Step();
    // The entry is read by index below, so the test stops here unless exactly one passenger was
    // recorded.
    ASSERT_EQ(loaded->passengerMovement.size(), 1u);
    const Vector2 contact = loaded->passengerMovement[0].makerPos;
    EXPECT_LT(contact.x, 5);
    const float d = (contact - Vector2(5, 2)).magnitude();
    const float turned = engine::mathf::DeltaAngle(empty->Z(), loaded->Z());
    // The turn grows with the distance from the pivot to the contact: at a distance of 1 it is
    // 0.75 * 100 / 60 = 1.25 degrees in one frame.
    EXPECT_NEAR(turned, 0.75f * d * 100 * kDt, 1e-3f);
    EXPECT_GT(turned, 0) << "counter-clockwise";
}

TEST_F(Planks, ASeeSawTippedSeventyDegreesOrMoreNoLongerCarries) {
    // 66 and 75 bracket the limit from both sides; 60 and 85 lie well clear of it.
    const struct {
        float z;
        bool carried;
    } cases[] = {{60, true}, {66, true}, {75, false}, {85, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.z);
        RotatingHingeBlock* s = SeeSaw({0, 2}, c.z);
        // A body resting on the upper face one unit up the plank.
        const float r = c.z * engine::mathf::Deg2Rad;
        const Vector2 along{std::cos(r), std::sin(r)}, up{-std::sin(r), std::cos(r)};
        // Go one unit along the plank, then half its thickness out from the face. At 60 degrees
        // this puts the feet at about (0.28, 2.99).
        Controller2D* rider = Body(Vector2(0, 2) + along * 1.0f + up * 0.25f);
        // Two frames let both objects settle in; movement in the next two then means the see-saw
        // carried the body, which does not move by itself.
        rt.Run(2);
        const Vector2 at = Pos(rider);
        rt.Run(2);
        EXPECT_EQ(Pos(rider) != at, c.carried);
        engine::Destroy(&s->gameObject());
        engine::Destroy(&rider->gameObject());
        rt.Step();
    }
}

TEST_F(Planks, TheBeetleRopeHoldsThePlankBetweenItsMiddleSegmentsAtThePlanksWidth) {
    for (float spacing : {0.25f, 0.5f, 1.0f}) {
        SCOPED_TRACE(spacing);
        engine::GameObject* go = Make("Prefabs/Level/Beetle_Rope_Platform", {0, 4});
        auto* rope = go->GetComponent<BeetleRopePlatforma>();
        // With seven segments there are six links, one of them the plank's. At 0.25 the rope is 5
        // * 0.25 + 2.1875 = 3.4375 long, still more than the 3 units between the beetles.
        rope->segmentDistance = spacing;
        // The beetles close enough for the shortest rope to hang slack.
        rope->endOneAttach->transform().SetLocalPosition({-1.5f, 0, 0});
        rope->endTwoAttach->transform().SetLocalPosition({1.5f, 0, 0});
        rt.Run(120);
        ASSERT_EQ(rope->ropeSegments.size(), 7u);
        EXPECT_EQ(rope->middleSegment, 2);
        const Vector2 a = rope->ropeSegments[2].posNow, b = rope->ropeSegments[3].posNow;
        // The plank's link keeps its own length of 2.1875 whatever the spacing of the other links,
        // which is why the loop varies the spacing.
        EXPECT_NEAR((b - a).magnitude(), 2 + 0.1875f, 0.02f);
        RotatingBlock* plank = rope->centerPlatform.get();
        ASSERT_NE(plank, nullptr);
        EXPECT_NEAR(Vector2::Distance(Pos(plank), (a + b) * 0.5f), 0, 0.05f);
        // The plank's angle is read as 0 to 360 while the link's can be negative, so they are
        // compared through DeltaAngle: 357 and -3 count as equal.
        EXPECT_NEAR(engine::mathf::DeltaAngle(plank->Z(), Math::AngleBetweenVector2(a, b)), 0,
                    1.0f)
            << "turned along its link";
        for (size_t i = 0; i < rope->segmentSprites.size(); ++i) {
            auto* sr = rope->segmentSprites[i]->GetComponent<engine::SpriteRenderer>();
            // The picture changes at the plank: segments 0 to 2 use the first sprite, 3 and up the
            // second.
            EXPECT_EQ(sr->sprite, i > 2 ? rope->segmentSpriteB : rope->segmentSprite) << i;
        }
        engine::Destroy(go);
        rt.Step();
    }
}

TEST_F(Planks, ABeetleRopeOfFewerThanThreeSegmentsIsRefusedAtLoad) {
    // The test prefab changes only the segment count of the shipped one, to 2, one below the
    // smallest allowed.
    test_support::AssetOverride files(
        "Prefabs/Test/Short_Rope.json",
        R"({"objects": [{"template": "Prefabs/Level/Beetle_Rope_Platform",
             "overrides": {"BeetleRopePlatforma": {"totalSegments": 2}}}]})");
    std::string error;
    EXPECT_EQ(rt.loader().Template("Prefabs/Test/Short_Rope", error), nullptr);
    // A null template alone could also mean a missing or malformed file, so the message must name
    // the segment rule.
    EXPECT_NE(error.find("at least 3 segments"), std::string::npos) << error;
}

}  // namespace
}  // namespace level_test
