// The platforms that pick their own paths, from their templates: the raisable wall and its
// buttons, the swinging block with its chain and button, the star crusher and the blast door;
// and the values they refuse at load.
#include <cmath>

#include "core/camera/camera_shake.h"
#include "engine/anim/animator.h"
#include "engine/platform/log.h"
#include "engine/time/time.h"
#include "level/buttons/controller_button.h"
#include "level/rotating/rotating_level_point.h"
#include "level/walls/raisable_wall.h"
#include "level/walls/star_crusher.h"
#include "level/walls/swinging_block.h"
#include "level_world.h"

namespace level_test {
namespace {

// Runs each platform from its template at 60 frames a second and compares its position with one
// worked out by hand. Tests switch a platform by writing `on` of a button no pointer can reach;
// this button also counts how often it is released, then does what the base class does. Fields are
// set before the first step, so the platform's first frame already uses them. The camera's view
// and its shake are shared by the whole fixture, and the blast door depends on both.
class CountingButton : public ControllerButton {
  public:
    int releases = 0;
    void Release() override {
        ++releases;
        ControllerButton::Release();
    }
};

class WallsTest : public LevelWorld {
  protected:
    void SetUp() override {
        StartServices();
        cam->cameraBounds.extents = {10, 6, 0};  // a 20 by 12 view round the origin
        // The blast door test reads this shake to tell whether a landing was felt.
        cam->shake = gm->gameObject().AddComponent<CameraShake>();
        PointAt({100, 100});  // the pointer hovers no button
    }
    // The time scale is static and would slow the tests that follow; this runs even when an
    // assertion ends a test early.
    void TearDown() override { engine::Time::timeScale = 1; }

    template <class T>
    T* Make(const char* path, Vector2 at) {
        std::string error;
        engine::GameObject* t = rt.loader().Template(path, error);
        EXPECT_NE(t, nullptr) << error;
        return engine::Instantiate(*t, Vector3{at.x, at.y, 0})->GetComponent<T>();
    }
    // A button nobody hovers: only the test switches it.
    static CountingButton* MakeButton() {
        return engine::GameObject::Create("Button")->AddComponent<CountingButton>();
    }
    static float Y(const engine::Component& c) { return c.transform().position().y; }
};

TEST_F(WallsTest, AWallLetGoHalfWayReturnsFromThereAtItsOffSpeedItsGearsSlowerAndStillAtTheEnd) {
    RaisableWall* wall = Make<RaisableWall>("Prefabs/Level/Raisable_Wall", {0, 5});
    CountingButton* button = MakeButton();
    wall->buttons = {button};
    wall->moveToMax = Vector2{0, 2};
    wall->onSpeed = 1;
    wall->offSpeed = 0.5f;
    rt.Step();
    ASSERT_NE(wall->container, nullptr);
    ASSERT_EQ(wall->animatedDecorations.size(), 2u);
    engine::Animator* gear = wall->animatedDecorations[0].get();
    EXPECT_EQ(gear->transform().parent(), &wall->container->transform());
    EXPECT_NEAR(Y(*wall), 5, 1e-4f) << "at rest at its start";
    EXPECT_TRUE(gear->isPaused());

    button->on = true;
    // At 1 unit a second, 60 frames cover 1 of the 2 units: from 5 to 6.
    for (int i = 0; i < 60; ++i) rt.Step();
    EXPECT_NEAR(Y(*wall), 6, 0.02f) << "half way up after a second ";
    EXPECT_EQ(gear->speed, 1);
    EXPECT_FALSE(gear->isPaused());

    button->on = false;
    float last = Y(*wall);
    for (int i = 0; i < 30; ++i) {
        rt.Step();
        // Measured frame by frame, so a jump to the top or to the start before returning would
        // show. Each frame covers 0.5 / 60, about 0.0083 units.
        EXPECT_NEAR(last - Y(*wall), 0.5f / 60, 1e-4f) << "frame " << i << " of the way back";
        last = Y(*wall);
    }
    EXPECT_EQ(gear->speed, 0.4f);
    // The 30 frames took back 0.25 units; the other 0.75 need 90 frames at 0.5 a second, so 120
    // leave time to come to rest.
    for (int i = 0; i < 120; ++i) rt.Step();
    EXPECT_NEAR(Y(*wall), 5, 1e-4f);
    EXPECT_TRUE(gear->isPaused());
}

TEST_F(WallsTest, AWallFarFromItsTrackClosesFifteenPercentOfTheGapAFrame) {
    RaisableWall* wall = Make<RaisableWall>("Prefabs/Level/Raisable_Wall", {0, 5});
    rt.Step();
    // A gap of 1 closes by 0.15 and one of 0.5 by 0.075, but one of 0.25 is closed whole instead
    // of by 0.0375: near its track the wall goes straight onto it.
    const struct {
        float off, step;
    } cases[] = {{1, 0.15f}, {0.5f, 0.075f}, {0.25f, 0.25f}};
    for (const auto& c : cases) {
        wall->transform().SetPosition({0, 5 - c.off, 0});
        rt.Step();
        EXPECT_NEAR(Y(*wall) - (5 - c.off), c.step, 1e-4f) << c.off << " below";
    }
}

TEST_F(WallsTest, TheChainHasTwoLinksFewerThanFitBetweenPivotAndBlock) {
    // Opened outside the loop, so the count at the end covers all five blocks and only the capped
    // chain may add to it.
    engine::LogCapture log;
    // Whole links that fit, less two and never below zero: 2 / 0.4 is 5, leaving 3; 3 / 0.4 is
    // 7.5, so 7, leaving 5; 1.1 / 0.4 is 2.75, so 2, leaving 0; 0.5 / 0.4 is 1.25, so 1, which
    // would leave -1 and gives 0.
    const struct {
        float radius, spacing;
        size_t links;
    } cases[] = {{2, 0.4f, 3}, {3, 0.4f, 5}, {1.1f, 0.4f, 0}, {0.5f, 0.4f, 0},
                 {1000, 0.001f, SwingingBlock::kMaxLinks}};  // a million links is a typo
    for (const auto& c : cases) {
        SwingingBlock* b = Make<SwingingBlock>("Prefabs/Level/Swinging_Block", {0, 0});
        b->swingRadius = c.radius;
        b->distToLink = c.spacing;
        rt.Step();
        EXPECT_EQ(b->links.size(), c.links) << "radius " << c.radius;
        if (!b->links.empty()) {
            Vector2 first = b->links[0]->transform().position();
            EXPECT_NEAR(first.x, b->centerPt.x, 1e-4f) << "the first link hangs on the pivot";
            EXPECT_NEAR(first.y, b->centerPt.y, 1e-4f);
        }
        engine::Destroy(&b->gameObject());
        rt.Step();
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << "the long chain is named in one line";
}

TEST_F(WallsTest, APressGivesOneEasedHalfSwingPressesMidSwingAreSwallowedAndTheButtonIsReleasedAtItsEnd) {
    SwingingBlock* b = Make<SwingingBlock>("Prefabs/Level/Swinging_Block", {0, 0});
    CountingButton* button = MakeButton();
    b->button = button;
    b->swingTime = 1.0f;
    rt.Step();
    Vector2 start = b->transform().position();
    for (int i = 0; i < 30; ++i) rt.Step();
    EXPECT_NEAR(Vector2::Distance(b->transform().position(), start), 0, 1e-4f) << "waits for a press";

    button->on = true;
    rt.Step();
    rt.Step();
    EXPECT_FALSE(button->on) << "taken by the swing";
    // With the two steps above this makes 30 frames, half of the one-second swing, where the block
    // hangs below its pivot.
    for (int i = 0; i < 28; ++i) rt.Step();
    EXPECT_NEAR(b->swingAngle, 0, 3) << "straight down half way through";
    button->on = true;  // pressed again mid-swing
    rt.Step();
    // The second press is cleared like the first, but without a release; that comes once, when the
    // swing ends.
    EXPECT_FALSE(button->on);
    EXPECT_EQ(button->releases, 0);
    ASSERT_TRUE(StepUntil([&] { return button->releases > 0; }, 60));
    EXPECT_EQ(button->releases, 1);
    EXPECT_FALSE(b->toggledOn);
    rt.Step();
    Vector2 end = b->transform().position();
    // The end mirrors the start about the pivot: a block that began some distance to one side ends
    // as far to the other.
    EXPECT_NEAR(end.x - b->centerPt.x, b->centerPt.x - start.x, 0.05f) << "on the far side";
    for (int i = 0; i < 60; ++i) rt.Step();
    EXPECT_NEAR(Vector2::Distance(b->transform().position(), end), 0, 1e-4f)
        << "the swallowed press gives no second swing";

    b->turnedOff = true;
    button->on = true;
    for (int i = 0; i < 30; ++i) rt.Step();
    EXPECT_NEAR(Vector2::Distance(b->transform().position(), end), 0, 1e-4f) << "off for good";
}

TEST_F(WallsTest, ACrusherKeepsItsPaceWhenTheGameIsSlowedABlastDoorDoesNot) {
    StarCrusher* crusher = Make<StarCrusher>("Prefabs/Level/Star_Crusher", {-3, 4});
    StarCrusher* door = Make<StarCrusher>("Prefabs/Level/Star_Crusher", {3, 4});
    door->blastDoorMode = true;
    // Just past the door at x = 3, so the door starts at once. The hero's component is switched
    // off to keep him where he is put.
    Player* hero = MakeHero({3.2f, 0});
    hero->SetEnabled(false);
    engine::Time::timeScale = 0.25f;
    for (int i = 0; i < 30; ++i) rt.Step();
    // Both run 2 units down at 2 units a second: half a second of real time is half the way.
    float p = 0.5f;
    // At half way 3 * 0.25 - 2 * 0.125 is 0.5, so the crusher is 1 unit down in spite of the
    // slowed game.
    EXPECT_NEAR(4 - Y(*crusher), 2 * (3 * p * p - 2 * p * p * p), 0.01f) << "eased in and out";
    // Half a second at a quarter of the speed is 0.125 s of game time; cubed and doubled, the door
    // has moved about 0.004 units.
    float q = 0.5f * 0.25f;
    EXPECT_NEAR(4 - Y(*door), 2 * q * q * q, 0.01f) << "eased in, on game time";
}

TEST_F(WallsTest, ABlastDoorWaitsForTheHeroAndShutsForGoodOnlyWhenItLandsInView) {
    // The view reaches 10 units to each side, so x = 3 is in it and x = 40 is far outside.
    const struct {
        float x;
        bool seen;
    } cases[] = {{3, true}, {40, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seen ? "in view" : "out of view");
        cam->shake->StopShaking();
        // Both cases use the same shake, and what the first landing left would look like a shake
        // in the second.
        cam->shake->sinTotalTime = 0;
        StarCrusher* door = Make<StarCrusher>("Prefabs/Level/Star_Crusher", {c.x, 4});
        door->blastDoorMode = true;
        // Without this the door at x = 40 could be too far away to run at all, and the case would
        // not test the landing.
        door->ingoreActiveDistance = true;
        Player* hero = MakeHero({c.x - 1, 0});
        hero->SetEnabled(false);
        for (int i = 0; i < 30; ++i) rt.Step();
        EXPECT_NEAR(Y(*door), 4, 1e-4f) << "the hero is not past it yet";
        hero->transform().SetPosition({c.x + 0.1f, 0, 0});
        ASSERT_TRUE(StepUntil([&] { return Y(*door) < 2.01f; }, 200));
        for (int i = 0; i < 5; ++i) rt.Step();
        // Landing in view switches the door's component off, which is what keeps it shut; out of
        // view it stays on and no shake starts.
        EXPECT_EQ(door->enabled(), !c.seen);
        EXPECT_EQ(cam->shake->sinTotalTime > 0, c.seen);
        engine::Destroy(&door->gameObject());
        engine::Destroy(&hero->gameObject());
        rt.Step();
    }
}

TEST_F(WallsTest, LengthsAndTimesTheyWouldDivideByAreRefusedAtLoad) {
    const struct {
        const char* type;
        const char* field;
        const char* value;
    } cases[] = {
        {"RaisableWall", "moveToMax", "[0, 0]"},  {"SwingingBlock", "swingTime", "0"},
        {"SwingingBlock", "distToLink", "-0.4"},  {"RotatingLevelPoint", "rotTime", "0"},
        {"RotatingLevelPoint", "rotTime", "-4"},
    };
    for (const auto& c : cases) {
        // Builds the smallest scene that holds one component with one bad field, such as a
        // `RaisableWall` whose `moveToMax` is [0, 0].
        std::string text = std::string(R"({"objects": [{"name": "A", "components": [{"type": ")") +
                           c.type + R"(", "fields": {")" + c.field + "\": " + c.value + "}}]}]}";
        std::vector<engine::GameObject*> roots;
        std::string error;
        EXPECT_FALSE(rt.loader().LoadText(text, "bad.json", rt.world().activeScene(), roots, error))
            << c.type << "." << c.field;
        // The refusal has to name the field and say what it must be, so that whoever edits the
        // template can find the value.
        EXPECT_NE(error.find(std::string("field ") + c.field), std::string::npos) << error;
        EXPECT_NE(error.find("must"), std::string::npos) << error;
        for (engine::GameObject* r : roots) engine::Destroy(r);
    }
}

}  // namespace
}  // namespace level_test
