// The enemy cannon, its cannonballs and the button cannon, from their shipped templates: when a
// cannon counts down and fires, where its balls start and fly, how a ball bursts (once), and the
// button cannon's slow motion, which it always gives back.
#include <cmath>

#include "cannons_world.h"
#include "engine/anim/animator.h"
#include "level/cannons/button_cannon.h"
#include "level/cannons/enemy_cannon.h"
#include "level/cannons/enemy_cannonball.h"

namespace level_test {
namespace {

using engine::Time;

// The base fixture parks the camera at (-1000, -1000), so a cannon made here starts out of view. A
// test that wants it to see the camera must call LookAt first.
class CannonTest : public CannonsWorld {
  protected:
    EnemyCannon* MakeCannon(Vector2 at) { return Make<EnemyCannon>("Prefabs/Level/Enemy_Cannon", at); }
    EnemyCannonball* MakeBall(Vector2 at) {
        return Make<EnemyCannonball>("Prefabs/Level/Cannonball", at);
    }
    // Both halves are needed: the shoot clip must be the current one and still be running, so a
    // cannon left on a finished shoot clip doesn't count as shooting.
    static bool Shooting(EnemyCannon* c) {
        return c->anim->currentClip() == c->shoot && c->anim->IsPlaying();
    }
};

TEST_F(CannonTest, OutOfViewItHoldsItsCountdownAndFiresTheRestOfItsWaitAfterComingIntoView) {
    EnemyCannon* c = MakeCannon({40, 0});
    c->initalWait = 0.5f;
    // 60 frames are a full second, twice the 0.5 s wait, so a countdown that ran out of view would
    // have fired by now.
    Frames(60);
    EXPECT_FLOAT_EQ(c->timer, 0.5f) << "out of view the countdown stands still";
    EXPECT_FALSE(Shooting(c));
    EXPECT_TRUE(Live("Cannonball").empty());

    // The camera is 10 units wide, so round x 38 it covers 33 to 43 and the cannon at 40 comes
    // into view.
    LookAt({38, 0});
    Frames(29);  // 0.48 s of the 0.5
    EXPECT_FALSE(Shooting(c));
    // 31 frames in view make 0.517 s, just past the 0.5 s wait.
    Frames(2);
    EXPECT_TRUE(Shooting(c));
    // The clip starts before the ball exists, because the ball comes from an event partway through
    // it; hence the wait of up to 10 frames.
    EXPECT_TRUE(FramesUntil([] { return !Live("Cannonball").empty(); }, 10))
        << "the clip's frame event fires the ball";
    // The tolerance of 0.2 leaves room for about 12 frames of the new countdown having run
    // already.
    EXPECT_NEAR(c->timer, 1, 0.2f) << "then a shot every `frequency` seconds";
}

TEST_F(CannonTest, AHeroRangeCountsExactlyToItsEdgesAndIgnoresTheView) {
    Player* hero = MakeHero({0, 0});
    // Only the hero's position matters here, and the test sets it by hand for each case.
    hero->SetEnabled(false);
    EnemyCannon* c = MakeCannon({10, 5});
    c->activateRange = {3, 2};
    c->activateOffset = {1, 0};
    LookAt({10, 5});  // in view, which a hero range leaves out
    Frames(1);
    // The range is centred on the cannon plus its offset, at (11, 5), and reaches 3 units to each
    // side and 2 up and down: x 8 to 14, y 3 to 7. The edges themselves count, and a hundredth of
    // a unit beyond them doesn't.
    const struct {
        Vector2 hero;
        bool active;
    } cases[] = {{{14, 5}, true},  {{8, 5}, true},     {{11, 7}, true},  {{11, 3}, true},
                 {{14.01f, 5}, false}, {{7.99f, 5}, false}, {{11, 7.01f}, false}};
    for (const auto& k : cases) {
        hero->transform().SetPosition({k.hero.x, k.hero.y, 0});
        // No frame runs between the moves, so the answer has to come from the hero's position at
        // the moment of the call.
        EXPECT_EQ(c->CheckRangeActivation(0), k.active) << k.hero;
    }
}

TEST_F(CannonTest, AMirroredCannonFiresTheOtherWayFromAMirroredMuzzle) {
    LookAt({0, 0});
    // A scale of -1 turns round the sign of x in both the muzzle's offset and the ball's speed,
    // and leaves y as it was.
    const struct {
        float scale;
        Vector2 ball, speed;
    } cases[] = {{1, {-0.75f, 0.7f}, {-3, 3}}, {-1, {0.75f, 0.7f}, {3, 3}}};
    for (const auto& k : cases) {
        EnemyCannon* c = MakeCannon({0, 0});
        // Set before the cannon's first frame, and far longer than the three frames a case runs,
        // so the cannon's own countdown can't add a second ball to the count.
        c->initalWait = 100;  // only the shot below
        c->transform().SetLocalScale({k.scale, 1, 1});
        Frames(1);
        c->Shoot();
        std::vector<engine::GameObject*> balls = Live("Cannonball");
        ASSERT_EQ(balls.size(), 1u);
        // Read before another frame runs, as the ball would have flown on from the muzzle by then.
        const Vector3 p = balls[0]->transform().position();
        EXPECT_NEAR(p.x, k.ball.x, 1e-4f) << k.scale;
        EXPECT_NEAR(p.y, k.ball.y, 1e-4f) << k.scale;
        EXPECT_EQ(balls[0]->transform().localScale().x, k.scale);
        auto* ball = balls[0]->GetComponent<EnemyCannonball>();
        // The ball has its speed only after a frame. Its x can be compared exactly, while y is
        // checked just for its sign because gravity may already have taken something off the 3.
        Frames(1);
        EXPECT_EQ(ball->velocity.x, k.speed.x) << k.scale;
        EXPECT_GT(ball->velocity.y, 0);
        EXPECT_EQ(Live("Cannon Smoke").size(), 1u);
        // The next case expects exactly one ball and one puff of smoke, so this case's objects
        // have to go first.
        engine::Destroy(&c->gameObject());
        engine::Destroy(balls[0]);
        for (engine::GameObject* s : Live("Cannon Smoke")) engine::Destroy(s);
        Frames(1);
    }
}

// A ball fired into a wall, here where two walls meet, bursts at once, harmlessly and once.
TEST_F(CannonTest, ABallStartedInsideWallsBurstsOnceAndHarmlessly) {
    // The two boxes overlap between x -0.05 and 0.05, so a ball at the origin starts inside both
    // of them.
    Ground({-1, -1}, {0.05f, 1});
    Ground({-0.05f, -1}, {1, 1});
    // The reference turns false once the object is destroyed, so it can still be tested after the
    // ball has gone, which a plain pointer could not.
    engine::Ref<engine::GameObject> ball = &MakeBall({0, 0})->gameObject();
    Frames(2);
    EXPECT_FALSE(ball);
    EXPECT_EQ(Live("Cannon Burst").size(), 1u);
    EXPECT_TRUE(Live("Cannon Bang").empty()) << "no hurting blast from a ball that burst";
}

// A flying ball meets a wall and the floor at once: one hurting blast, turned to the wall.
TEST_F(CannonTest, ABallThatHitsSeveralThingsExplodesOnceTurnedToTheHit) {
    // The ball starts at the middle of a pit, 0.5 from either wall and 0.6 from floor and ceiling.
    // A blast on the right wall is turned by 90 degrees, one on the left by -90, and one on the
    // ceiling isn't turned but flipped in y.
    const struct {
        Vector2 speed;
        float turn;  // the blast's z angle
        float yScale;
    } cases[] = {{{6, -6}, 90, 1}, {{-6, -6}, -90, 1}, {{0, 6}, 0, -1}};
    float x = 0;
    for (const auto& k : cases) {
        // The ground of earlier cases stays, so each case builds its pit 20 units further on,
        // clear of the one before.
        x += 20;
        Ground({x - 10, -1}, {x + 10, 0});     // floor
        Ground({x + 0.5f, -1}, {x + 2, 3});    // wall on the right
        Ground({x - 2, -1}, {x - 0.5f, 3});    // wall on the left
        Ground({x - 10, 1.2f}, {x + 10, 2});   // ceiling
        EnemyCannonball* ball = MakeBall({x, 0.6f});
        ball->shootSpeed = k.speed;
        // Without gravity the ball keeps to the straight line of its speed, so the case alone
        // decides what it hits.
        ball->useGravity = false;
        ASSERT_TRUE(FramesUntil([&] { return !Live("Cannon Bang").empty(); }, 60)) << k.turn;
        // Two more frames give a second contact the time to make a second blast, which the count
        // below would show.
        Frames(2);
        std::vector<engine::GameObject*> bangs = Live("Cannon Bang");
        ASSERT_EQ(bangs.size(), 1u) << k.turn;
        EXPECT_TRUE(Live("Cannon Burst").empty());
        const engine::Transform& t = bangs[0]->transform();
        float z = t.eulerAngles().z;
        // Brings the angle into the table's form: 270 becomes -90.
        if (z > 180) z -= 360;
        EXPECT_NEAR(z, k.turn, 0.01f);
        EXPECT_EQ(t.localScale().y, k.yScale);
        engine::Destroy(bangs[0]);
        Frames(1);
    }
}

TEST_F(CannonTest, ABallThatMeetsNothingIsGoneFiveSecondsAfterItStarted) {
    EnemyCannonball* ball = MakeBall({0, 0});
    ball->useGravity = false;
    engine::Ref<engine::GameObject> go = &ball->gameObject();
    // 298 frames are 4.97 s, and the four that follow make 5.03 s, so the two checks stand close
    // on either side of five seconds.
    Frames(4 * 60 + 58);
    EXPECT_TRUE(go);
    Frames(4);
    EXPECT_FALSE(go);
    EXPECT_TRUE(Live("Cannon Bang").empty());
    EXPECT_TRUE(Live("Cannon Burst").empty());
}

// The constructor runs one frame, so the cannon has already started when a test stomps on it.
class ButtonCannonTest : public CannonsWorld {
  protected:
    ButtonCannonTest() {
        ground = Ground({-5, -1}, {5, 0});
        cannon = Make<ButtonCannon>("Prefabs/Level/Button_Cannon", {0, 0});
        Frames(1);
    }
    // This follows the clip; the cannon's own `firing` flag is a separate thing, and the tests
    // check it apart.
    bool Firing() const { return cannon->anim->currentClip() == cannon->fire && cannon->anim->IsPlaying(); }

    engine::GameObject* ground = nullptr;
    ButtonCannon* cannon = nullptr;
};

TEST_F(ButtonCannonTest, AStompFiresOneBallInAQuarterSpeedGameThatEndsWithTheClip) {
    cannon->Squish(nullptr);
    EXPECT_FALSE(cannon->dead) << "a stomp doesn't hurt it";
    Frames(1);
    EXPECT_EQ(Time::timeScale, ButtonCannon::kSlowScale);
    int frames = 0;
    // The limit of 600 frames makes a clip that never ends fail the test instead of hanging it.
    while (Firing() && frames < 600) {
        EXPECT_EQ(Time::timeScale, ButtonCannon::kSlowScale);
        Frames(1);
        ++frames;
    }
    ASSERT_LT(frames, 600);
    // The loop ends as soon as the clip has stopped; the cannon gets one more frame to drop its
    // flag and give the speed back.
    Frames(1);
    EXPECT_FALSE(cannon->firing);
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_EQ(Live("Button Cannonball").size(), 1u);
}

TEST_F(ButtonCannonTest, ASecondStompWhileItFiresDoesNotRestartIt) {
    cannon->Squish(nullptr);
    // Eight frames bring the clip's time above zero, so that a restart would be visible as a
    // change of time.
    Frames(8);
    const float t = cannon->anim->time();
    ASSERT_GT(t, 0);
    cannon->Squish(nullptr);
    // No frame has run since `t` was read, so the times must be equal to the last bit unless the
    // stomp touched the clip.
    EXPECT_EQ(cannon->anim->time(), t);
    while (cannon->firing) Frames(1);
    EXPECT_EQ(Live("Button Cannonball").size(), 1u);
}

TEST_F(ButtonCannonTest, ThePausedGameStaysPaused) {
    cannon->Squish(nullptr);
    Frames(2);
    // A pause is a time scale of 0. A cannon that wrote its slow scale in every frame regardless
    // would set the paused game going again.
    Time::timeScale = 0;
    Frames(5);
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_TRUE(cannon->firing);
    Time::timeScale = 1;
    Frames(1);
    // The shot is still under way when the pause ends at full speed, so the cannon slows the game
    // down again within a frame.
    EXPECT_EQ(Time::timeScale, ButtonCannon::kSlowScale);
}

// Slow motion never outlives the cannon that started it.
TEST_F(ButtonCannonTest, ACannonSwitchedOffOrRemovedWhileFiringGivesTheSpeedBack) {
    cannon->Squish(nullptr);
    Frames(2);
    ASSERT_EQ(Time::timeScale, ButtonCannon::kSlowScale);
    cannon->gameObject().SetActive(false);
    // Switching the object off gives the speed back inside the call itself, with no frame in
    // between.
    EXPECT_EQ(Time::timeScale, 1);

    ButtonCannon* second = Make<ButtonCannon>("Prefabs/Level/Button_Cannon", {2, 0});
    Frames(1);
    second->Squish(nullptr);
    Frames(2);
    ASSERT_EQ(Time::timeScale, ButtonCannon::kSlowScale);
    engine::Destroy(&second->gameObject());
    // Unlike switching off, a destroy is only a request until a frame has run, so the speed is
    // checked after one.
    Frames(1);
    EXPECT_EQ(Time::timeScale, 1);
}

}  // namespace
}  // namespace level_test
