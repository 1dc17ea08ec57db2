// The bouncy mushroom and the spores from their shipped templates: the mushroom's throw, a
// spore's drift and puff intervals, the bounce away from a spore, and the bursting spore that
// kills a hero who stays close.
#include <cmath>
#include <set>
#include <string>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/math/random.h"
#include "level/springs/bouncy_shroom.h"
#include "level/springs/spore.h"
#include "springs_world.h"

namespace level_test {
namespace {

// Checks how springy things throw, spare or kill a hero who cannot move by himself. The hero is
// disabled and placed by hand, so a change in his state or velocity comes from the mushroom or
// spore under test. Contact tests move him into the bouncer and step frames; others call the
// spore's methods directly to get exact positions. Cases in a loop share one hero, so his state,
// place and velocity are set again as each case needs.
constexpr const char* kSpore = "Prefabs/Springs/Spore";
constexpr const char* kExplodingSpore = "Prefabs/Springs/Exploding_Spore";

class BouncersTest : public SpringsWorld {
  protected:
    // Disabling him stops his own update, so he neither falls nor walks and keeps the state and
    // velocity he is given. The state is set after that, to start from a known one.
    Player* StillHero(Vector2 feet, float facing = 1) {
        Player* hero = MakeHero(feet, facing);
        hero->SetEnabled(false);
        hero->state = "walk";
        return hero;
    }
};

TEST_F(BouncersTest, TheMushroomThrowsOnlyAFallingHeroUpAndForward) {
    struct Case {
        const char* state;
        float fallSpeed, facing;
        bool thrown;
    };
    // A throw needs a downward speed and a state that allows it: the hero rising at 2 passes
    // through, and one who has won or died is left alone even while falling.
    const Case cases[] = {{"walk", -1, 1, true},  {"jump", -3, -1, true}, {"jump", 2, 1, false},
                          {"win", -1, 1, false}, {"death", -1, 1, false}};
    Player* hero = StillHero({-5, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " " + std::to_string(c.fallSpeed));
        engine::GameObject* shroom = Copy("Prefabs/Springs/Bouncy_Shroom", {0, 0});
        // Parked three units away for one frame, so that moving him onto the mushroom is a fresh
        // contact in each case.
        hero->transform().SetPosition({-3, 0, 0});
        rt.Run(1);
        hero->state = c.state;
        hero->SetFacing(c.facing);
        hero->velocity = {0, c.fallSpeed};
        hero->transform().SetPosition({0, 0.3f, 0});
        rt.Run(2);
        if (c.thrown) {
            EXPECT_EQ(hero->state, "jump");
            // The sideways speed takes its sign from the facing, so a hero facing left gets -3;
            // the upward 8 replaces his falling speed whatever it was.
            EXPECT_FLOAT_EQ(hero->velocity.x, 3 * c.facing);
            EXPECT_FLOAT_EQ(hero->velocity.y, 8);
        } else {
            EXPECT_EQ(hero->state, c.state);
            EXPECT_FLOAT_EQ(hero->velocity.y, c.fallSpeed);
        }
        engine::Destroy(shroom);
        rt.Run(1);
    }
}

TEST_F(BouncersTest, ASporeSleepsTillTheHeroIsNearThenDriftsLeftAndPuffsAfterFourSecondsThenEveryFourOrSix) {
    // A fixed seed makes the draw between 4 and 6 seconds repeat on each run; the last check needs
    // both to turn up.
    engine::Random::InitState(7);
    Player* hero = StillHero({-12, 0});
    Spore* s = CopyOf<Spore>(kSpore, {0, 1});
    ASSERT_NE(s, nullptr);
    s->minY = -100;  // so that only the timer makes it puff while it sinks
    s->maxY = 100;
    rt.Run(30);
    EXPECT_FALSE(s->activated) << "the hero is 12 units away";
    // Now 7.5 units away, which is near enough to wake it, while 12 was not.
    hero->transform().SetPosition({-7.5f, 0, 0});
    rt.Run(1);
    ASSERT_TRUE(s->activated);
    const float x0 = s->transform().position().x;
    rt.Run(60);
    EXPECT_NEAR(s->transform().position().x, x0 - 0.5f, 0.01f);
    // Each restart of the puff timer shows as a jump upwards of it.
    std::vector<float> restarts;
    std::vector<int> frames;
    float last = s->floatTimer;
    // Starts at 61 because 60 frames have already run since waking, so i counts frames from the
    // waking and can be compared with 4 * 60.
    for (int i = 61; i < 60 * 40; ++i) {
        rt.Run(1);
        if (s->floatTimer > last) {
            restarts.push_back(s->floatTimer);
            frames.push_back(i);
        }
        last = s->floatTimer;
    }
    // Even if each interval after the first were 6 s, restarts at 4, 10, 16, 22, 28 and 34 s would
    // fit into the 40 s.
    ASSERT_GE(restarts.size(), 6u);
    EXPECT_NEAR(frames[0], 4 * 60, 1) << "the first puff comes 4 s after waking";
    std::set<int> intervals;
    for (float r : restarts) {
        EXPECT_TRUE(std::fabs(r - 4) < 1e-4f || std::fabs(r - 6) < 1e-4f) << r;
        intervals.insert(static_cast<int>(std::lround(r)));
    }
    EXPECT_EQ(intervals, (std::set<int>{4, 6}));
}

TEST_F(BouncersTest, ASporeBelowItsFloorPuffsWheneverItCanAndOneAboveItsCeilingDoesNot) {
    struct Case {
        float y;
        bool puffs;
    };
    const Case cases[] = {{-3, true}, {3, false}};
    StillHero({-3, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        Spore* s = CopyOf<Spore>(kSpore, {0, c.y});
        // Half a second is 30 frames. The low spore gets only 5, so its puff cannot come from the
        // timer; the high one gets 40, so its timer runs out and still no puff may follow.
        s->floatTimer = 0.5f;
        rt.Run(c.puffs ? 5 : 40);
        engine::Animator* a = s->GetComponent<engine::Animator>();
        EXPECT_EQ(a->IsPlaying(s->floatAnim->name), c.puffs);
        // The high spore restarts after about 30 frames, and the 10 left take some 0.17 s off, so
        // even an interval of 4 stands near 3.83.
        EXPECT_GT(s->floatTimer, 3.4f) << "the timer restarted either way";
        engine::Destroy(&s->gameObject());
        rt.Run(1);
    }
}

TEST_F(BouncersTest, ABouncingSporeThrowsAHeroBesideItForwardAndOneBelowItAway) {
    struct Case {
        const char* name;
        Vector2 hero;
        float facing;
        Vector2 velocity;
    };
    // The spore at (0, 2); d is the unit vector from it to the hero's position raised by 0.4.
    const Vector2 below{0.6f, 0.4f};
    // Here (0.6, 0.8 - 2) = (0.6, -1.2) with length 1.34, so d is about (0.45, -0.89) and the hero
    // is thrown at about (1.51, -4.02).
    const Vector2 d = (below + Vector2(0, 0.4f) - Vector2(0, 2)).normalized();
    // Beside the spore, the sideways speed is 3 in the facing direction wherever he is; the height
    // alone depends on d. For (-0.5, 0.2) d.y is about 0.37, which gives 4.5 * 2 * 0.37, about
    // 3.34 up.
    const Case cases[] = {
        {"beside, facing right", {-0.5f, 1.8f}, 1, {3, 4.5f * 2 * ((Vector2(-0.5f, 2.2f) - Vector2(0, 2)).normalized().y)}},
        {"beside, facing left", {0.5f, 1.8f}, -1, {-3, 4.5f * 2 * ((Vector2(0.5f, 2.2f) - Vector2(0, 2)).normalized().y)}},
        {"below", below, 1, {d.x * 0.75f * 4.5f, 4.5f * d.y}},
    };
    Player* hero = StillHero({-5, 0});
    Spore* s = CopyOf<Spore>(kSpore, {0, 2});
    rt.Run(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hero->transform().SetPosition({c.hero.x, c.hero.y, 0});
        hero->SetFacing(c.facing);
        s->transform().SetPosition({0, 2, 0});
        // The freeze comes first because the bounce is what ends it; the check below sees that the
        // hero is let go.
        s->FreezePlayer();
        s->BouncePlayer();
        EXPECT_FALSE(s->playerFrozen);
        EXPECT_EQ(hero->state, "jump");
        EXPECT_NEAR(hero->velocity.x, c.velocity.x, 1e-4f);
        EXPECT_NEAR(hero->velocity.y, c.velocity.y, 1e-4f);
    }
}

TEST_F(BouncersTest, TheHeroHopsOffABurstingSporeAndDiesOnlyIfStillWithinOneAndAHalfUnits) {
    Player* hero = StillHero({-5, 0});
    Spore* s = CopyOf<Spore>(kExplodingSpore, {0, 0.5f});
    rt.Run(2);
    s->triggeredTimer = -1;
    hero->transform().SetPosition({-0.2f, 0, 0});
    rt.Run(2);  // his box meets the spore's
    EXPECT_TRUE(s->popping);
    EXPECT_EQ(hero->state, "jump");
    EXPECT_FLOAT_EQ(hero->velocity.x, -1.05f);
    EXPECT_FLOAT_EQ(hero->velocity.y, 2.25f);

    struct Case {
        const char* name;
        Vector2 hero;  // the spore at (0, 0.5); the hero's point raised by 0.4 is measured
        bool harmless, dies;
    };
    // The hero's 0.1 raised by 0.4 equals the spore's 0.5, so the distance is purely sideways: 1.4
    // lies inside the limit of 1.5 and 1.6 outside it.
    const Case cases[] = {
        {"1.4 away", {-1.4f, 0.1f}, false, true},
        {"1.6 away", {-1.6f, 0.1f}, false, false},
        {"1.4 away, blown by a horn", {-1.4f, 0.1f}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier case may have killed him, and a hero already dead would make a harmless burst
        // look deadly.
        hero->dead = false;
        hero->state = "jump";
        engine::Ref<Spore> burst = CopyOf<Spore>(kExplodingSpore, {0, 0.5f});
        burst->noDamageExplode = c.harmless;
        hero->transform().SetPosition({c.hero.x, c.hero.y, 0});
        // Called directly, so the kill is judged at the exact distance; the spore itself is gone
        // only after the next frame.
        burst->Explode();
        EXPECT_EQ(hero->state == "death", c.dies);
        rt.Run(1);
        EXPECT_FALSE(burst) << "the spore is gone";
    }
}

TEST_F(BouncersTest, ABurstingSporesClipBurstsItWhereItStands) {
    Player* hero = StillHero({-5, 0});
    engine::Ref<Spore> s = CopyOf<Spore>(kExplodingSpore, {0, 0.5f});
    rt.Run(2);
    s->triggeredTimer = -1;
    hero->transform().SetPosition({-0.2f, 0, 0});
    // Nothing here calls Explode, so the clip has to do it within 120 frames. The disabled hero
    // keeps the hop's velocity without moving, which leaves him about 0.22 units away, well inside
    // the deadly range.
    EXPECT_TRUE(test_support::StepUntil(rt, [&] { return !s; }, 120)) << "Explode never ran";
    EXPECT_EQ(hero->state, "death") << "he stood still next to it";
}

}  // namespace
}  // namespace level_test
