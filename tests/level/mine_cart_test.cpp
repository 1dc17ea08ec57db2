// The mine cart from its template: it wakes at its range, speeds up while it carries the hero,
// picks its picture by the slope's band, jumps off track ends and crests, crashes into walls and
// stomps what it falls on.
#include "level/cart/mine_cart.h"

#include <cmath>

#include "enemies/enemy.h"
#include "enemies/register_enemy_types.h"
#include "engine/anim/animator.h"
#include "engine/platform/log.h"
#include "engine/physics/polygon_collider_2d.h"
#include "level_world.h"

namespace level_test {
namespace {

// Enemy types are registered and the services started in the constructor, so both are in place
// before a test loads a template. Tests then shape a small world around the cart, step whole
// frames and read its public fields between steps.
class MineCartTest : public LevelWorld {
  protected:
    MineCartTest() {
        RegisterEnemyTypes();
        StartServices();
    }

    MineCart* MakeCart(Vector2 at) {
        std::string error;
        engine::GameObject* t = rt.loader().Template("Prefabs/Level/Mine_Cart", error);
        EXPECT_NE(t, nullptr) << error;
        return engine::Instantiate(*t, Vector3{at.x, at.y, 0})->GetComponent<MineCart>();
    }

    // A solid polygon on "Track" through `points` (a band 0.2 deep under them).
    static engine::GameObject* Track(std::vector<Vector2> points) {
        engine::GameObject* go = engine::GameObject::Create("TRACK");
        go->SetLayer(engine::Layers::NameToLayer("Track"));
        std::vector<Vector2> path = points;
        // Going back over the points in reverse closes the outline without crossing itself: {-2,
        // 0}, {3, 0} becomes (-2, 0), (3, 0), (3, -0.2), (-2, -0.2). The offset is straight down,
        // so on a 45-degree slope the band is only about 0.14 thick across.
        for (auto it = points.rbegin(); it != points.rend(); ++it) path.push_back(*it - Vector2{0, 0.2f});
        go->AddComponent<engine::PolygonCollider2D>()->SetPoints(path);
        return go;
    }

    // The hero dropped into the cart from just above it; true once he rides.
    bool Board(Player* hero, MineCart* cart) {
        const Vector3 c = cart->transform().position();
        // He starts 0.9 up, higher than the 0.5 at which a rider sits, and already falling, so he
        // meets the cart from above.
        hero->transform().SetPosition({c.x, c.y + 0.9f, 0});
        hero->state = "jump";
        hero->velocity = {0, -1};
        return StepUntil([&] { return cart->playerRiding; }, 30);
    }
};

TEST_F(MineCartTest, TheHeroWakesTheCartInsideSixUnitsAndItMovesTheFrameAfter) {
    // The range is exclusive: a hero exactly 6 away on either side leaves the cart asleep, and 5.9
    // wakes it.
    const struct {
        float dx;
        bool wakes;
    } cases[] = {{6.0f, false}, {-6.0f, false}, {5.9f, true}, {-5.9f, true}};
    Ground({-20, -1}, {40, 0});
    Player* hero = MakeHero({-100, 0});
    hero->SetEnabled(false);  // he stands where he is put
    float x = 0;
    for (const auto& c : cases) {
        // Carts stand at 20, 40, 60 and 80, which puts the hero at 26, 34, 65.9 and 74.1. The
        // whole numbers are exact in a float, so the boundary cases really test a distance of 6.
        x += 20;
        MineCart* cart = MakeCart({x, 0});
        cart->startRollingImmediatly = true;
        hero->transform().SetPosition({x + c.dx, 0, 0});
        rt.Step();
        EXPECT_EQ(cart->activated, c.wakes) << c.dx;
        EXPECT_EQ(cart->transform().position().x, x) << "waking is all it does that frame";
        rt.Step();
        // This checks both ways: a woken cart must have moved right, and a sleeping one must not
        // have.
        EXPECT_EQ(cart->transform().position().x > x, c.wakes) << c.dx;
        engine::Destroy(&cart->gameObject());
    }
}

TEST_F(MineCartTest, CarryingTheHeroOnFlatGroundItSpeedsFromOneAndAHalfToFiveInOneAndThreeQuarterSeconds) {
    Ground({-5, -1}, {60, 0});
    Player* hero = MakeHero({-3, 0});
    MineCart* cart = MakeCart({0, 0});
    ASSERT_TRUE(Board(hero, cart));
    EXPECT_EQ(hero->state, "ridingCart");
    float t = 0, atOne = 0;
    bool reachedFiveEarly = false;
    // The small tolerance keeps rounding in the summed time from adding a frame. With frames of a
    // sixtieth of a second the loop runs 105 times.
    while (t < 1.75f - 1e-4f) {
        rt.Step();
        t += engine::Time::deltaTime;
        // The window is just over half a sixtieth on each side, so it catches the frame nearest
        // one second and not its neighbours, which are 0.0167 away.
        if (std::fabs(t - 1.0f) < 0.009f) atOne = cart->xSpeed;
        // From 1.5, gaining 2 a second, the cart needs (5 - 1.5) / 2 = 1.75 seconds to reach 5, so
        // having 5 before 1.7 means it speeds up too fast.
        if (t < 1.7f && cart->xSpeed >= 5) reachedFiveEarly = true;
        const Vector3 c = cart->transform().position(), h = hero->transform().position();
        // The rider keeps a fixed seat relative to the cart in every frame, even as the speed
        // changes, so a hero updated one frame late would fail here.
        ASSERT_NEAR(h.x, c.x - 0.02f, 1e-4f);
        ASSERT_NEAR(h.y, c.y + 0.5f, 1e-4f);
    }
    // Expected is 3.5; the slack of 0.05 covers one frame's gain of about 0.033.
    EXPECT_NEAR(atOne, 1.5f + 2 * 1.0f, 0.05f);
    EXPECT_FALSE(reachedFiveEarly);
    // Two more frames would add about 0.067 if the speed were not capped, so an exact 5 afterwards
    // proves the cap.
    rt.Run(2);
    EXPECT_FLOAT_EQ(cart->xSpeed, 5);
    EXPECT_FLOAT_EQ(cart->velocity.x, 5);
    EXPECT_EQ(cart->GetComponent<engine::Animator>()->currentClip(), cart->rideFlat);
    EXPECT_TRUE(cart->onTrack);
}

TEST_F(MineCartTest, TheTiltPictureFollowsTheBandsOf22AndAHalfDegrees) {
    MineCart* cart = MakeCart({0, 0});
    using C = const MineCart::Clip*;
    // A null row is an angle with no picture of its own. Uphill, four bands of 22.5 fill 11.25 to
    // 101.25 and own their upper edge: 33.75 is still A, 33.8 is B. Downhill the letters run the
    // other way, from D at -33.75 to A at -90.
    const struct {
        float angle;
        C ride, empty;
    } cases[] = {
        {0, &cart->rideFlat, &cart->emptyFlat},
        {5, nullptr, nullptr},
        {11.25f, nullptr, nullptr},
        {11.3f, &cart->rideAngleA, &cart->emptyAngleA},
        {33.75f, &cart->rideAngleA, &cart->emptyAngleA},
        {33.8f, &cart->rideAngleB, &cart->emptyAngleB},
        {45, &cart->rideAngleB, &cart->emptyAngleB},
        {67.5f, &cart->rideAngleC, &cart->emptyAngleC},
        {101.25f, &cart->rideAngleD, &cart->emptyAngleD},
        {101.3f, nullptr, nullptr},
        {-11.25f, nullptr, nullptr},
        {-33.75f, &cart->rideDownAngleD, &cart->emptyAngleDownD},
        {-45, &cart->rideDownAngleC, &cart->emptyAngleDownC},
        {-60, &cart->rideDownAngleB, &cart->emptyAngleDownB},
        {-90, &cart->rideDownAngleA, &cart->emptyAngleDownA},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cart->BandClip(c.angle, true), c.ride) << c.angle;
        EXPECT_EQ(cart->BandClip(c.angle, false), c.empty) << c.angle;
        // The comparisons above only match addresses of the cart's fields, which would pass with
        // empty clips. Looking through the pointer checks that the field was filled.
        if (c.ride) {
            EXPECT_TRUE(*c.ride) << c.angle << ": the template gives the clip";
        }
    }
}

// The empty cart rolls by itself over a 45-degree hill of track: up, over the top, down.
TEST_F(MineCartTest, OnASlopeOfTrackTheCartTiltsAndOverTheCrestItFliesWithoutTheHop) {
    Ground({-5, -1}, {0.5f, 0});
    // The track starts at x 0 while the ground reaches 0.5, so the two overlap where the cart
    // passes from one to the other. The crest is the point (2, 2).
    Track({{0, 0}, {2, 2}, {4, 0}, {8, 0}});
    MakeHero({-40, 0})->SetEnabled(false);
    MineCart* cart = MakeCart({-1, 0});
    // The hero is 39 units away, so the default range would not wake the cart.
    cart->activateRange = 100;
    cart->startRollingImmediatly = true;
    cart->slowRollSpeed = 2;
    bool tiltedUp = false, crested = false;
    float launch = 0, expected = 0;
    for (int i = 0; i < 400 && !crested; ++i) {
        const bool was = cart->onTrack;
        // Both values are read before the step because the step that leaves the track changes
        // them. Divided by the frame time, the last climb becomes a speed: 0.03 in a sixtieth of a
        // second is 1.8 units a second.
        const float lastY = cart->lastMoveAmount.y;
        rt.Step();
        if (cart->onTrack && std::fabs(cart->trackAngle - 45) < 1) {
            tiltedUp = true;
            EXPECT_EQ(cart->GetComponent<engine::Animator>()->currentClip(), cart->emptyAngleB);
        }
        // Requiring the tilt first keeps an earlier loss of track, before the slope, from passing
        // as the crest.
        if (tiltedUp && was && !cart->onTrack) {
            crested = true;
            launch = cart->velocity.y;
            expected = lastY / engine::Time::deltaTime;
        }
    }
    ASSERT_TRUE(crested);
    EXPECT_NEAR(cart->transform().position().x, 2, 0.2f);
    EXPECT_NEAR(launch, expected, 1e-3f) << "no hop over a crest";
}

TEST_F(MineCartTest, OffTheEndOfFlatTrackTheCartHopsFourUnitsASecond) {
    Track({{-2, 0}, {3, 0}});
    MakeHero({-40, 0})->SetEnabled(false);
    MineCart* cart = MakeCart({0, 0});
    cart->activateRange = 100;
    cart->startRollingImmediatly = true;
    // Wait for contact first: a cart not yet on the track would satisfy the second wait at once,
    // long before it reached the end.
    ASSERT_TRUE(StepUntil([&] { return cart->onTrack; }, 30));
    ASSERT_TRUE(StepUntil([&] { return !cart->onTrack; }, 400));
    EXPECT_NEAR(cart->velocity.y, 4, 1e-3f);
    EXPECT_NEAR(cart->transform().position().x, 3, 0.1f);
}

// A wall only as high as the lower crash ray, and a tall one: the upper ray, cast after the
// cart has bounced back, no longer reaches it.
TEST_F(MineCartTest, AWallCrashKillsTheHeroOnceAndBouncesTheCartBack) {
    const struct {
        float wallTop;
        int requests;
        Vector2 bounce;
    } cases[] = {{0.6f, 1, {-3, 6}}, {3.0f, 1, {-3, 6}}};
    for (const auto& c : cases) {
        // A fresh capture for each case starts the count of crash messages at zero.
        engine::LogCapture log;
        Ground({-5, -1}, {40, 0});
        engine::GameObject* wall = Ground({6, 0}, {7, c.wallTop});
        Player* hero = MakeHero({-3, 0});
        MineCart* cart = MakeCart({0, 0});
        ASSERT_TRUE(Board(hero, cart));
        ASSERT_TRUE(StepUntil([&] { return cart->bounceBack; }, 600)) << c.wallTop;
        EXPECT_EQ(cart->velocity, c.bounce) << c.wallTop;
        EXPECT_EQ(log.CountEqual("WTF KILLED ME"), c.requests) << c.wallTop;
        EXPECT_EQ(hero->state, "death");
        // Its speed is left alone in the air; back on the ground it is its own again.
        rt.Step();
        EXPECT_FALSE(cart->playerRiding) << "the dead hero is let go";
        EXPECT_EQ(cart->velocity.x, -3);
        ASSERT_TRUE(StepUntil([&] { return !cart->bounceBack; }, 120));
        // A further second of frames after landing gives the cart time to crash again if it were
        // going to.
        rt.Run(60);
        EXPECT_EQ(log.CountEqual("WTF KILLED ME"), c.requests) << "no second crash";
        // The game manager, input and camera are kept for the next case; the old ground, wall,
        // hero and cart must go, or they would stand in its way.
        for (engine::GameObject* go : engine::World::Current().objects())
            if (go != &gm->gameObject() && go->name != "Input" && go != &cam->gameObject())
                engine::Destroy(go);
        (void)wall;
        rt.Step();
    }
}

TEST_F(MineCartTest, AFallingCartSquishesTheEnemyItLandsOnAndReboundsAtSix) {
    Ground({-5, -1}, {10, 0});
    MakeHero({-40, 0})->SetEnabled(false);
    std::string error;
    engine::GameObject* t = rt.loader().Template("Prefabs/Walking_Enemy", error);
    ASSERT_NE(t, nullptr) << error;
    Enemy* enemy = engine::Instantiate(*t, Vector3{2, 0, 0})->GetComponent<Enemy>();
    enemy->SetEnabled(false);  // it stays where it is
    MineCart* cart = MakeCart({2, 3});
    cart->activateRange = 100;
    bool bounced = false;
    for (int i = 0; i < 200 && !bounced; ++i) {
        rt.Step();
        // A falling cart has no upward speed, so the first positive value marks the rebound, and
        // the loop stops there before later frames can change it.
        bounced = cart->velocity.y > 0;
    }
    ASSERT_TRUE(bounced);
    EXPECT_FLOAT_EQ(cart->velocity.y, 6);
    EXPECT_TRUE(enemy->dead);
}

}  // namespace
}  // namespace level_test
