// The spring from its shipped template: who is thrown, how hard, and the contact sensor that
// tells it who stands on it.
#include "enemies/walkers/walkers.h"
#include <algorithm>
#include <string>

#include "enemies/enemy.h"
#include "engine/platform/log.h"
#include "level/springs/spring.h"
#include "level/springs/trigger.h"
#include "player/hero/underwater_gravity.h"
#include "springs_world.h"

namespace level_test {
namespace {

// Puts a hero or an enemy over a copy of the shipped spring, runs a few frames and reads the
// velocity the spring has given him. The hero stays disabled, so his own movement doesn't alter
// the state and speed a case sets, and what changes is the spring's doing. The last two tests
// build a bare sensor and move a tagged box around it, asking it directly which side counts or
// following its `triggered` flag from frame to frame.
class SpringsTest : public SpringsWorld {
  protected:
    // The shipped spring standing on the ground at x = 0 (its middle is 0.25 up).
    static Spring* MakeSpring() { return CopyOf<Spring>("Prefabs/Tools/Spring", {0, 0.25f}); }
};

TEST_F(SpringsTest, AFallingHeroMoreThanAFifthOfAUnitAboveTheSpringIsThrown) {
    struct Case {
        const char* name;
        float above;
        bool underwater, chili, finalBoss;
        const char* state;
        float fallSpeed;
        bool launched;
        Vector2 velocity;
    };
    // The base launch is (1.92, 10). Underwater halves the upward part only. Chili multiplies the
    // sideways part by 1.3, giving 2.496, and the final boss by 1.33, giving 2.5536; with both,
    // the final boss's factor is used alone.
    const Case cases[] = {
        {"0.20 above", 0.20f, false, false, false, "walk", -1, false, {}},
        {"0.21 above", 0.21f, false, false, false, "walk", -1, true, {1.92f, 10}},
        {"underwater", 0.21f, true, false, false, "walk", -1, true, {1.92f, 5}},
        {"chili", 0.21f, false, true, false, "walk", -1, true, {2.496f, 10}},
        {"final boss", 0.21f, false, false, true, "walk", -1, true, {2.5536f, 10}},
        {"final boss and chili", 0.21f, false, true, true, "walk", -1, true, {2.5536f, 10}},
        {"rising", 0.21f, false, false, false, "jump", 1, false, {}},
        {"in the bubble", 0.21f, false, false, false, "easyBubble", -1, false, {}},
    };
    Player* hero = MakeHero({-5, 0});
    hero->SetEnabled(false);  // holds the state and speed the case gives him
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Spring* s = MakeSpring();
        ASSERT_NE(s, nullptr);
        // Measured from the spring's middle at 0.25, so the 0.21 cases put him at 0.46.
        hero->transform().SetPosition({0, 0.25f + c.above, 0});
        hero->underwater = c.underwater;
        hero->chili = c.chili;
        hero->finalBoss = c.finalBoss;
        hero->state = c.state;
        hero->velocity = {0, c.fallSpeed};
        hero->SetFacing(1);
        // Three frames still give one launch: once thrown he is rising, and a rising hero is left
        // alone.
        rt.Run(3);
        // 5 is the weakest launch in the table, the underwater one, and lies above the 1 that the
        // rising hero already has.
        EXPECT_EQ(hero->velocity.y >= 5, c.launched);
        if (c.launched) {
            EXPECT_NEAR(hero->velocity.x, c.velocity.x, 1e-4f);
            EXPECT_NEAR(hero->velocity.y, c.velocity.y, 1e-4f);
            EXPECT_GT(hero->transform().position().y, 0.25f + c.above) << "moved at once";
        }
        // The next case's spring stands on the same spot, so this one has to be gone by then.
        engine::Destroy(&s->gameObject());
        rt.Run(1);
    }
}

TEST_F(SpringsTest, AHeroFacingLeftIsThrownLeftAndAnUnderwaterLevelScalesTheForce) {
    engine::GameObject* water = engine::GameObject::Create("Water");
    auto* u = water->AddComponent<UnderwaterGravity>();
    // Set by hand, and before the spring exists, because the spring looks for it and scales its
    // force from it.
    UnderwaterGravity::Instance = u;
    u->increaseMaxHumpHeight = 1;  // (2 + 1) / 2
    Player* hero = MakeHero({-5, 0}, -1);
    hero->SetEnabled(false);
    // Opened before the spring is made, so that a line logged during its start is caught.
    engine::LogCapture log;
    Spring* s = MakeSpring();
    hero->transform().SetPosition({0, 0.5f, 0});
    hero->velocity = {0, -1};
    rt.Run(3);
    EXPECT_TRUE(log.Contains("alt gravity found"));
    // The usual 10 times (2 + 1) / 2. The sideways speed below keeps its 1.92, so only the upward
    // force is scaled.
    EXPECT_FLOAT_EQ(s->springForce, 15);
    EXPECT_NEAR(hero->velocity.x, -1.92f, 1e-4f);
    // The level's tuning also marks the hero underwater, which halves the launch.
    EXPECT_TRUE(hero->underwater);
    EXPECT_NEAR(hero->velocity.y, 7.5f, 1e-4f);
}

// The view's edge at 10 less the margin of 0.375 leaves 9.625, so an enemy at 10.1 is out and one
// at 2 is well in.
TEST_F(SpringsTest, AnEnemyStandingOnASpringIsThrownOnlyWhenItIsOnScreen) {
    struct Case {
        const char* name;
        float x;  // the view reaches 10 units either side; the margin takes 0.375 off each
        bool launched;
    };
    const Case cases[] = {{"in view", 2, true}, {"beyond the margin", 10.1f, false}};
    MakeHero({-8, 0})->SetEnabled(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* go = Copy("Prefabs/Tools/Spring", {c.x, 0.25f});
        // Starts above the spring and has to come down on it by itself, unlike the hero, who is
        // placed.
        Enemy* e = CopyOf<Enemy>("Prefabs/Walking_Enemy", {c.x, 1.5f});
        ASSERT_TRUE(go && e);
        e->activeImmediatly = true;
        e->velocity = {0, 0};
        if (auto* w = dynamic_cast<EnemyWalking*>(e)) w->speed = 0;  // stays on its spring
        float highest = 0;
        for (int i = 0; i < 60; ++i) {
            rt.Run(1);
            // The peak is kept because the upward speed fades again after a throw. The 9 below
            // leaves some room under the full 10.
            highest = std::max(highest, e->velocity.y);
        }
        EXPECT_EQ(highest >= 9, c.launched) << highest;
        engine::Destroy(go);
        engine::Destroy(&e->gameObject());
        rt.Run(1);
    }
}

// Only left and right are swapped; the up flag looks up, as the next test shows. When several
// flags are set, the later answer replaces the earlier: with up and down, a box above fails and a
// box below passes. With no flag set the answer is true, even with nothing near.
TEST_F(SpringsTest, ASensorsSideFlagsLookOutOfTheOppositeSideAndTheLastAskedSideDecides) {
    struct Case {
        const char* name;
        bool up, down, left, right;
        Vector2 touching;  // where the tagged box stands against the sensor
        bool senses;
    };
    // The offsets make the edges just meet: half widths 0.5 + 0.25 = 0.75 sideways, half heights
    // 0.25 + 0.25 = 0.5 up and down.
    const Vector2 above{0, 0.5f}, below{0, -0.5f}, leftOf{-0.75f, 0}, rightOf{0.75f, 0};
    const Case cases[] = {
        {"left flag, box on the right", false, false, true, false, rightOf, true},
        {"left flag, box on the left", false, false, true, false, leftOf, false},
        {"right flag, box on the left", false, false, false, true, leftOf, true},
        {"right flag, box on the right", false, false, false, true, rightOf, false},
        {"up and down, box above", true, true, false, false, above, false},
        {"up and down, box below", true, true, false, false, below, true},
        {"no side, nothing there", false, false, false, false, {5, 5}, true},
    };
    engine::GameObject* go = engine::GameObject::Create("Sensor");
    go->transform().SetPosition({0, 3, 0});
    go->AddComponent<engine::BoxCollider2D>()->SetSize({1, 0.5f});
    auto* t = go->AddComponent<Trigger>();
    t->collisionMask = engine::LayerMask::GetMask({"Player"});
    engine::GameObject* other = engine::GameObject::Create("Tagged");
    other->tag = "Player";
    other->SetLayer(engine::Layers::NameToLayer("Player"));
    other->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});
    rt.Run(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t->requireCollideUp = c.up;
        t->requireCollideDown = c.down;
        t->requireCollideLeft = c.left;
        t->requireCollideRight = c.right;
        other->transform().SetPosition({c.touching.x, 3 + c.touching.y, 0});
        // Asked without a step in between, so the query has to see the box where it was just put.
        EXPECT_EQ(t->RequiredCollisions(c.up, c.down, c.left, c.right), c.senses);
    }
}

TEST_F(SpringsTest, ASensorStaysTriggeredOneFrameAfterTheLastSensingAndSleepsFarFromTheCamera) {
    engine::GameObject* go = engine::GameObject::Create("Sensor");
    go->transform().SetPosition({0, 3, 0});
    go->AddComponent<engine::BoxCollider2D>()->SetSize({1, 0.5f});
    auto* t = go->AddComponent<Trigger>();
    t->collisionMask = engine::LayerMask::GetMask({"Player"});
    t->requireCollideUp = true;
    engine::GameObject* other = engine::GameObject::Create("Tagged");
    other->tag = "Player";
    other->SetLayer(engine::Layers::NameToLayer("Player"));
    other->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});
    // Half a unit above the sensor's middle, edge to edge with it.
    other->transform().SetPosition({0, 3.5f, 0});
    rt.Run(1);
    EXPECT_TRUE(t->triggered);
    // Out of touch from here on. The first frame still reports the last sensing, and the second
    // clears it.
    other->transform().SetPosition({0, 10, 0});
    rt.Run(1);
    EXPECT_TRUE(t->triggered) << "the frame after";
    rt.Run(1);
    EXPECT_FALSE(t->triggered);
    // 13 units to the right: outside the view (10 either side) grown by 3.
    go->transform().SetPosition({13.5f, 3, 0});
    // The box moves along and still touches the sensor, so an untriggered sensor here comes from
    // its sleeping, not from an empty side.
    other->transform().SetPosition({13.5f, 3.5f, 0});
    rt.Run(1);
    EXPECT_FALSE(t->active);
    EXPECT_FALSE(t->triggered);
}

}  // namespace
}  // namespace level_test
