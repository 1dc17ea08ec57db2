// The buttons that belong to the hero's rides and turns: the falling umbrella he catches and
// lets go of, the wrong-way button with its arrow, and the leaping sunfish.
#include <cmath>
#include <string>

#include "engine/render/sprite_renderer.h"
#include "level/buttons/sunfish_button.h"
#include "level/buttons/turn_around_button.h"
#include "level/buttons/turn_around_icon.h"
#include "level/buttons/umbrella.h"
#include "level/buttons/umbrella_button.h"
#include "level_world.h"

namespace level_test {
namespace {

// Builds each button and its object by hand from components, then drives them with scripted mouse
// presses and a pointer placed by the test. Presses are timed from the frame at which the script
// is written, so the number of steps run afterwards decides whether a check sees the button held
// or released. Where the target moves, the pointer is set again around each step, or the press
// would miss it. The wrong-way and sunfish fixtures build on the first one's camera view and
// ground.
class HeroButtonsTest : public LevelWorld {
  protected:
    void SetUp() override {
        StartServices();
        // The camera sees 20 x 12 units around the origin.
        cam->cameraBounds = {{0, 0, 0}, {10, 6, 0}};
        Ground({-20, -1}, {20, 0});
    }

    // Frames count from now: after 3 frames run, a "down" with 2 gives "frame 5 mouse down Left".
    // The closing newline lets several events be joined into one script.
    std::string Mouse(const char* what, int frames) {
        return "frame " + std::to_string(rt.framesRun() + frames) + " mouse " + what + " Left\n";
    }

    Umbrella* MakeUmbrella(Vector2 at) {
        engine::GameObject* go = engine::GameObject::Create("Umbrella");
        go->transform().SetPosition({at.x, at.y, 0});
        auto* box = go->AddComponent<engine::BoxCollider2D>();
        box->isTrigger = true;
        auto* u = go->AddComponent<Umbrella>();
        u->collisionMask = engine::LayerMask::GetMask({"Collide"});
        u->gravity = -1;
        return u;
    }
};

TEST_F(HeroButtonsTest, OnlyAJumpingHeroNotYetUnderAnUmbrellaCatchesIt) {
    struct Case {
        const char* state;
        bool alreadyUnder, catches;
    };
    // The first case is the one that catches; each of the others changes a single condition, the
    // state or the flag.
    const Case cases[] = {{"jump", false, true}, {"walk", false, false}, {"jump", true, false}};
    Player* hero = MakeHero({0, 0});
    hero->SetEnabled(false);  // holds the state the case gives him
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        hero->transform().SetPosition({0, 2, 0});
        hero->velocity = {0, 0};
        hero->state = c.state;
        hero->umbrella = c.alreadyUnder;
        Umbrella* u = MakeUmbrella({0, 2.5f});
        engine::GameObject* go = &u->gameObject();
        rt.Run(2);
        // A catch shows as an UmbrellaButton added to the umbrella's own object, so its absence
        // proves that nothing was caught.
        EXPECT_EQ(go->GetComponent<UmbrellaButton>() != nullptr, c.catches);
        EXPECT_EQ(hero->state == "umbrella", c.catches);
        // The hero is shared by all cases, and a flag left set would keep him from catching the
        // next umbrella.
        hero->umbrella = false;
        engine::Destroy(go);
        rt.Step();
    }
}

TEST_F(HeroButtonsTest, AnAsleepUmbrellaHangsUntilItNearsTheViewThenFallsSlowly) {
    Umbrella* u = MakeUmbrella({11, 4});
    rt.Run(30);
    EXPECT_FALSE(u->active);
    EXPECT_FLOAT_EQ(u->transform().position().y, 4);
    u->transform().SetPosition({10.1f, 4, 0});  // its box grown by 0.5 now meets the view
    rt.Run(2);
    EXPECT_TRUE(u->active);
    rt.Run(120);
    EXPECT_FLOAT_EQ(u->velocity.y, -1);  // at most maxFallSpeed
    EXPECT_LT(u->transform().position().y, 3);
}

TEST_F(HeroButtonsTest, TheCatchingPressDoesNotLetGoANewPressDoesWithAHopForward) {
    Player* hero = MakeHero({0, 0});
    hero->transform().SetPosition({0, 5, 0});
    hero->state = "jump";
    hero->velocity = {0, 0};
    Umbrella* u = MakeUmbrella({0, 5.3f});
    // A Ref reads as null once its object is destroyed, which the last check relies on.
    engine::Ref<engine::GameObject> go = &u->gameObject();
    Script(Mouse("down", 0) + Mouse("up", 20) + Mouse("down", 30) + Mouse("up", 40));
    auto follow = [&] { PointAt(Vector2(hero->transform().position()) + Vector2(0, 0.3f)); };
    follow();
    UmbrellaButton* b = nullptr;
    // These 25 steps take in the release at frame 20, so the hero still floating afterwards shows
    // that ending the catching press does not drop him.
    for (int i = 0; i < 25; ++i) {
        rt.Step();
        follow();
        if (!b) b = go->GetComponent<UmbrellaButton>();
    }
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->startedPressed);
    EXPECT_TRUE(hero->umbrella);
    EXPECT_EQ(hero->state, "umbrella");
    // With no sideways speed left, the 0.75 checked below comes wholly from the hop.
    hero->velocity.x = 0;  // floating straight down
    // Stops at the first frame of letting go, so the hop's speeds are read before later frames can
    // change them. Ten steps are enough to reach the new press at frame 30.
    for (int i = 0; i < 10 && !b->releasing; ++i) {
        rt.Step();
        follow();
    }
    ASSERT_TRUE(b->releasing);
    EXPECT_FALSE(hero->umbrella);
    EXPECT_EQ(hero->state, "jump");
    EXPECT_FLOAT_EQ(hero->velocity.x, 0.75f);
    EXPECT_FLOAT_EQ(hero->velocity.y, 2.25f);
    rt.Run(8);
    EXPECT_FALSE(go);
}

class WrongWayTest : public HeroButtonsTest {
  protected:
    void SetUp() override {
        HeroButtonsTest::SetUp();
        arrow = engine::GameObject::Create("Arrow");
        arrow->AddComponent<engine::SpriteRenderer>();
        arrow->AddComponent<TurnAroundIcon>();
        // Facing left is the wrong way here, and it brings up the button without any input.
        hero = MakeHero({0, 0}, -1);
        hero->turnAroundArrow = arrow;
    }
    TurnAroundButton* Button() { return engine::FindObjectOfType<TurnAroundButton>(); }
    void Follow() { PointAt(Vector2(hero->transform().position()) + Vector2(0, 0.8f)); }

    engine::GameObject* arrow = nullptr;
    Player* hero = nullptr;
};

TEST_F(WrongWayTest, ThePressedArrowTurnsTheHeroWhenThePressEnds) {
    ASSERT_TRUE(StepUntil([&] { return Button() != nullptr; }, 30));
    TurnAroundButton* b = Button();
    ASSERT_TRUE(b->turnArrow);
    Script(Mouse("down", 2) + Mouse("up", 8));
    // Eight steps end just before the release at frame 8: the button is on, but the hero has not
    // turned yet. The step after the checks plays the release and turns him.
    for (int i = 0; i < 8; ++i) {
        Follow();
        rt.Step();
    }
    EXPECT_TRUE(b->on);
    EXPECT_EQ(hero->facing, -1);
    EXPECT_EQ(hero->state, "walk");
    Follow();
    rt.Step();
    EXPECT_EQ(hero->state, "freakedout");
    EXPECT_EQ(hero->facing, 1);
    EXPECT_FLOAT_EQ(hero->velocity.y, 3);
    EXPECT_FALSE(cursor->lockInPlace);
    rt.Step();
    EXPECT_EQ(Button(), nullptr);
}

TEST_F(WrongWayTest, AHeroWhoTurnsRightByHimselfTakesTheButtonAway) {
    ASSERT_TRUE(StepUntil([&] { return Button() != nullptr; }, 30));
    hero->FlipFacing();
    rt.Run(2);
    EXPECT_EQ(Button(), nullptr);
}

TEST_F(WrongWayTest, TheArrowGrowsToFullSizeInAQuarterSecondOfRealTime) {
    engine::Time::timeScale = 0.25f;
    // Allows four times the 30 frames used in the other tests, to match time running at a quarter
    // of its speed.
    ASSERT_TRUE(StepUntil([&] { return Button() != nullptr; }, 120));
    engine::GameObject* shown = Button()->turnArrow.get();
    ASSERT_NE(shown, nullptr);
    EXPECT_NEAR(shown->transform().localPosition().y, 1.15f, 1e-5);
    // Eight frames are 0.133 s of real time, about 0.53 of the quarter second, and sixteen are
    // past its end. Measured in slowed game time, sixteen frames would be just 0.067 s and the
    // arrow would still be small.
    rt.Run(8);
    float half = shown->transform().localScale().x;
    EXPECT_GT(half, 0.4f);
    EXPECT_LT(half, 0.7f);
    rt.Run(8);
    EXPECT_FLOAT_EQ(shown->transform().localScale().x, 1);
}

class SunfishTest : public HeroButtonsTest {
  protected:
    SunfishButton* MakeFish() {
        engine::GameObject* go = engine::GameObject::Create("Sunfish");
        go->SetLayer(engine::Layers::NameToLayer("Collide"));
        go->transform().SetPosition({5, 1, 0});
        go->AddComponent<engine::BoxCollider2D>()->SetSize({1, 0.5f});
        auto* f = go->AddComponent<SunfishButton>();
        f->waterLevel = 1.2f;
        return f;
    }
    // Press and release fall in the same frame, so a click needs a single step.
    void Click() { Script(Mouse("down", 0) + Mouse("up", 0)); }
    float Rise(const SunfishButton& f) { return f.transform().position().y - f.jumpFromLoc.y; }
};

// The curve dips below zero before it climbs, so the fish sinks a little first. Scaled to the leap
// of 3 units, half the time gives 2.25 units.
TEST(SunfishEase, RisesSlightlyBelowZeroThenToAFlatTop) {
    EXPECT_FLOAT_EQ(SunfishEase(0), 0);
    EXPECT_FLOAT_EQ(SunfishEase(1), 1);
    EXPECT_NEAR(SunfishEase(0.2f), 0.0989f, 1e-4);
    EXPECT_NEAR(SunfishEase(0.5f), 0.75f, 1e-5);
    EXPECT_NEAR(SunfishEase(0.8f), 0.9907f, 1e-4);
    EXPECT_LT(SunfishEase(0.1f), 0);
    EXPECT_GT(SunfishEase(0.15f), 0);
}

TEST_F(SunfishTest, AClickLeapsThreeUnitsInASecondHangsThenFallsBack) {
    SunfishButton* f = MakeFish();
    rt.Run(3);
    PointAt({5, 1});
    Click();
    rt.Step();
    ASSERT_TRUE(f->jumping);
    int top = -1, hangEnd = -1, back = -1;
    for (int frame = 1; frame <= 300 && back < 0; ++frame) {
        // The pointer stays on the fish, so the extra click at frame 30 does land on it and tests
        // that it is ignored, not that it missed.
        PointAt(f->transform().position());
        if (frame == 30) Click();  // clicks during a leap are ignored
        rt.Step();
        if (top < 0 && Rise(*f) > 3 - 1e-3f) top = frame;
        if (hangEnd < 0 && f->falling) hangEnd = frame;
        if (back < 0 && f->clickable) back = frame;
    }
    // Each phase's countdown may end a frame late (its timer rounds to just above 0).
    EXPECT_NEAR(top, 52, 1);  // at the top after 0.855 s
    // The leap takes 60 frames, the hang 105 (1.75 s) and the fall 60, which makes 225. The
    // tolerance grows by one with each phase because late endings add up.
    EXPECT_NEAR(hangEnd, 60 + 105, 2);
    EXPECT_NEAR(back, 60 + 105 + 60, 3);
    EXPECT_NEAR(Rise(*f), 0, 0.13f);
}

TEST_F(SunfishTest, AHeroStandingOnTheFishWhenItFallsLosesHisFooting) {
    SunfishButton* f = MakeFish();
    Player* hero = MakeHero({-15, 0});
    rt.Run(3);
    PointAt({5, 1});
    Click();
    ASSERT_TRUE(StepUntil([&] { return f->pausing; }, 120));
    Vector3 top = f->transform().position();
    // The fish's box reaches 0.25 above its middle, so he starts 0.05 clear of it and settles on
    // top instead of starting inside it.
    hero->transform().SetPosition({top.x, top.y + 0.3f, 0});
    hero->velocity = {0, 0};
    // Stopped, he does not walk off the fish during the hang.
    hero->state = "fullstopped";
    ASSERT_TRUE(
        StepUntil([&] { return hero->collisions.standingOn.get() == &f->gameObject(); }, 30));
    ASSERT_TRUE(StepUntil([&] { return f->falling; }, 200));
    ASSERT_TRUE(StepUntil([&] { return hero->state == "balanceLooseFooting"; }, 20));
    EXPECT_FLOAT_EQ(hero->velocity.y, 3);
}

}  // namespace
}  // namespace level_test
