// Fans, their buttons and the plank-carrying beetles, from the shipped templates: the lift's taper
// and caps, the sideways drag and its end, the button's quarter turns and its first moment, and
// the beetle's stations, cooldown and refusals at load.
#include <algorithm>
#include <cmath>

#include "core/movers/register_core_mover_types.h"
#include "core/movers/sin_y.h"
#include "level/buttons/fan_button.h"
#include "level/buttons/platform_beetle_button.h"
#include "level/fans/fan.h"
#include "level/planks/rotating_block.h"
#include "level_world.h"
#include "support/asset_override.h"

namespace level_test {
namespace {

// Loads fans and beetles through the level's own loader, steps frames by hand, and compares the
// resulting fields and positions with fixed numbers. The constructor registers the core mover
// types before a test asks for a template, since the beetles depend on them. Tests read a button's
// fan after at least one step and then drive it by calling Press directly, without a mouse script.
// The beetle fixture derives from this one to reuse its template helper.
class Fans : public LevelWorld {
  protected:
    Fans() {
        RegisterCoreMoverTypes();  // the beetles bob
        StartServices();
        cam->transform().SetPosition({0, 2, -10});
        cam->cameraBounds = {{0, 2, 0}, {10, 6, 0}};
    }

    // Places a copy of the template at z 0. A failed load is reported with the loader's own error
    // text and gives null.
    engine::GameObject* Make(const std::string& path, Vector2 at) {
        std::string error;
        engine::GameObject* t = rt.loader().Template(path, error);
        EXPECT_NE(t, nullptr) << error;
        return t ? engine::Instantiate(*t, Vector3{at.x, at.y, 0}) : nullptr;
    }

    FanButton* MakeFan(const char* path, Vector2 at) {
        return Make(path, at)->GetComponent<FanButton>();
    }

    static float Y(const engine::Component* c) { return c->transform().position().y; }
};

// The strength formula is checked first without a hero, then a walking hero shows what it does to
// real movement.
TEST_F(Fans, AnUpwardFanLiftsFullyToHalfAUnitAboveItTapersToNothingAt205AndCapsTheRise) {
    Ground({-6, -1}, {6, 0});
    FanButton* button = MakeFan("Prefabs/Level/Fan", {0, 0.25f});
    rt.Step();
    Fan* fan = button->fan.get();
    ASSERT_NE(fan, nullptr);
    EXPECT_EQ(fan->windDirection, Vector2(0, 1));
    // Full strength holds up to 0.5 above the fan, then falls in a straight line over 1.55 units
    // to zero at 2.05. Halfway down, at 0.5 + 0.775 = 1.275, a wind of 10 is therefore 5.
    const struct {
        float above;
        float strength;
    } cases[] = {{0, 10}, {0.5f, 10}, {0.5f + 1.55f / 2, 5}, {2.05f, 0}, {3, 0}};
    // GetWindStrength takes a world height, so the fan's own 0.25 is added to each case.
    for (const auto& c : cases)
        EXPECT_NEAR(fan->GetWindStrength(10, 0, 0.25f + c.above), c.strength, 1e-4f) << c.above;

    // He starts left of the fan and walks into it. Upward speed is sampled within half a unit of
    // the fan's x, so movement elsewhere cannot affect the cap check.
    Player* hero = MakeHero({-1.5f, 0});
    float top = 0, fastest = 0;
    for (int i = 0; i < 240; ++i) {
        rt.Step();
        if (std::fabs(hero->transform().position().x) < 0.5f) fastest = std::max(fastest, hero->velocity.y);
        top = std::max(top, Y(hero));
    }
    EXPECT_GT(top, 0.25f + 0.5f) << "lifted above the full-strength band";
    EXPECT_LT(top, 0.25f + 2.05f + 0.5f) << "and no higher than the wind carries him";
    EXPECT_LE(fastest, 3.5f + 1e-4f);
    // Without this lower bound a hero who was never lifted, with a fastest speed of 0, would pass
    // the cap check.
    EXPECT_GT(fastest, 1);
}

TEST_F(Fans, UnderAnUmbrellaTheHeroRisesNoFasterThan275) {
    FanButton* button = MakeFan("Prefabs/Level/Fan", {0, 0.25f});
    Player* hero = MakeHero({0, 0.5f});
    rt.Step();
    hero->Umbrella();
    float fastest = 0;
    for (int i = 0; i < 60; ++i) {
        // Set again before each step, so every measured frame begins with the umbrella open.
        hero->umbrella = true;
        rt.Step();
        // The wind ends at 0.25 + 2.05 = 2.3, so the 2.5 limit covers its whole reach and leaves
        // out what happens well above it.
        if (Y(hero) < 2.5f) fastest = std::max(fastest, hero->velocity.y);
    }
    EXPECT_GT(fastest, 0.5f) << "the wind lifts him";
    EXPECT_LE(fastest, 2.75f + 1e-4f);
    (void)button;
}

TEST_F(Fans, ASidewaysDragGrowsWhileGroundedAndEndsThreeFramesAfterLeavingOrAtOnceWhenTurned) {
    Ground({-8, -1}, {8, 0});
    FanButton* button = MakeFan("Prefabs/Level/Fan_Left", {3, 0.25f});
    Player* hero = MakeHero({1.5f, 0});
    rt.Run(2);
    Fan* fan = button->fan.get();
    EXPECT_EQ(fan->windDirection, Vector2(-1, 0));
    EXPECT_EQ(button->boxCollider2D->size(), Vector2(0.5f, 1));
    // Asserted, because the growth measured next means nothing until the drag has begun.
    ASSERT_TRUE(StepUntil([&] { return fan->buildUpWalkWind; }, 60));
    rt.Run(5);
    // The wind blows towards negative x, so the sign is flipped to make a stronger push a larger
    // number.
    const float early = -fan->walkWind.x;
    rt.Run(5);
    EXPECT_GT(-fan->walkWind.x, early) << "the push grows";

    // A frame in which he was in the wind, then out of it: that frame and two more.
    ASSERT_TRUE(StepUntil([&] { return fan->buildUpWalkWind && fan->removeWalkWind == 2; }, 60));
    // Nine units from the fan but still above the ground, which starts at -8, so leaving the wind
    // is what ends the drag.
    hero->transform().SetPosition({-6, 0, 0});
    // Starts at 1 because the frame on which StepUntil stopped is the first of the three. The
    // limit of 10 below keeps a drag that never ends from hanging the test.
    int frames = 1;
    while (fan->buildUpWalkWind && frames < 10) {
        rt.Step();
        ++frames;
    }
    EXPECT_EQ(frames, 3);

    // Back into the wind, to check the second way a drag can end.
    hero->transform().SetPosition({1.5f, 0, 0});
    ASSERT_TRUE(StepUntil([&] { return fan->buildUpWalkWind; }, 60));
    button->Press();
    EXPECT_EQ(fan->windDirection, Vector2(0, 1)) << "a quarter turn clockwise: left to up";
    // Press turns the wind direction immediately, but the drag is checked after the next step.
    rt.Step();
    EXPECT_FALSE(fan->buildUpWalkWind) << "turned, the drag ends at once";
}

TEST_F(Fans, AFanButtonTurnsAQuarterClockwisePerPressButNotInItsFirstMoment) {
    FanButton* button = MakeFan("Prefabs/Level/Fan", {0, 0.25f});
    rt.Step();
    Fan* fan = button->fan.get();
    button->Press();
    EXPECT_EQ(fan->windDirection, Vector2(0, 1)) << "a press within 0.05 s is ignored";
    // With the step above this makes four frames, about 0.067 s at 60 frames a second, which is
    // past the 0.05 s limit.
    rt.Run(3);
    const Vector2 turns[] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
    // The box is 0.5 thick along the wind and 1 across it, so its two sides swap at each quarter
    // turn.
    const Vector2 boxes[] = {{0.5f, 1}, {1, 0.5f}, {0.5f, 1}, {1, 0.5f}};
    for (int i = 0; i < 4; ++i) {
        button->Press();
        EXPECT_EQ(fan->windDirection, turns[i]) << i;
        EXPECT_EQ(button->boxCollider2D->size(), boxes[i]) << i;
    }
}

class Beetles : public Fans {
  protected:
    // Replaces the template's own stations before the beetle's first frame.
    PlatformBeetleButton* Beetle(std::vector<Vector2> stations) {
        engine::GameObject* go = Make("Prefabs/Level/Platform_Beetle", {0, 3});
        auto* b = go->GetComponent<PlatformBeetleButton>();
        b->positions = std::move(stations);
        return b;
    }
    static void Click(PlatformBeetleButton* b) {
        b->Press();
        b->Release();
    }
};

TEST_F(Beetles, OneStationPerClickPingPongingAtTheEndsAndAClickInTheCooldownIsIgnored) {
    PlatformBeetleButton* b = Beetle({{0, 0}, {2, 0}, {4, 0}});
    rt.Step();
    // The list opens with the starting station, so five clicks give six entries.
    std::vector<int> visited{b->pos};
    for (int i = 0; i < 5; ++i) {
        Click(b);
        visited.push_back(b->pos);
        Click(b);  // within the half second: nothing
        EXPECT_EQ(b->pos, visited.back());
        // 35 frames are about 0.58 s, enough to outlast the half-second cooldown before the next
        // click.
        rt.Run(35);
    }
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 1, 0, 1}));
    // The station number changes at the click itself, while the flight takes time, so the beetle
    // gets another second to arrive.
    rt.Run(60);
    EXPECT_NEAR(b->transform().position().x, 2, 0.05f) << "flown to station 1";
    RotatingBlock* plank = b->rotatingPlatform.get();
    ASSERT_NE(plank, nullptr);
    EXPECT_NEAR(plank->transform().position().x, 2, 0.05f) << "with its plank under it";
}

TEST_F(Beetles, AOneStationBeetleStaysPut) {
    PlatformBeetleButton* b = Beetle({{0, 0}});
    rt.Step();
    for (int i = 0; i < 3; ++i) {
        Click(b);
        EXPECT_EQ(b->pos, 0);
        // Waiting out the cooldown means that each click is a real attempt to move, not one
        // ignored for coming too soon.
        rt.Run(35);
    }
    EXPECT_NEAR(b->transform().position().x, 0, 1e-4f);
}

TEST_F(Beetles, AnEmptyStationListOrAStationOutsideItIsRefusedAtLoad) {
    // Fields not overridden keep the template's values, so a case that gives just a position of 3
    // is measured against the template's two stations.
    const struct {
        const char* fields;
        const char* error;
    } cases[] = {
        {R"("positions": [])", "at least one station"},
        {R"("pos": 3)", "outside the 2 positions"},
        {R"("positions": [[0, 0]], "pos": 1)", "outside the 1 positions"},
        {R"("pos": -1)", "below 0"},
    };
    int n = 0;
    for (const auto& c : cases) {
        // Each case gets its own name, so a template left from one case cannot answer for another.
        const std::string name = "Prefabs/Test/Bad_Beetle_" + std::to_string(++n);
        test_support::AssetOverride files(
            name + ".json",
            std::string(R"({"objects": [{"template": "Prefabs/Level/Platform_Beetle",
                 "overrides": {"PlatformBeetleButton": {)") +
                c.fields + "}}}]}");
        std::string error;
        EXPECT_EQ(rt.loader().Template(name, error), nullptr) << c.fields;
        // The message is checked too, so a load refused for some unrelated reason does not pass.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace level_test
