/*
 * Drives the touch buttons with scripted fingers and checks their press state, finger claims,
 * sprites and effects on the game. Start creates the input objects and one button, and the test
 * then steps the runtime, whose first step is script frame 0. A button that takes a finger
 * normally claims it in the multi-touch manager, which keeps the cursor from using the same
 * finger. Tests of what a button does, rather than how it is touched, call ButtonDown directly and
 * replace the tool, world map and hero links with their own values.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/flow/level_transitions.h"
#include "core/manager/game_manager.h"
#include "core/touch/speedrun_button.h"
#include "core/touch/touch_arrow_button.h"
#include "core/touch/touch_controlls.h"
#include "core/touch/touch_settings_button.h"
#include "core/touch/touch_time_button.h"
#include "core/touch/whistle_icon.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "input_world.h"

namespace {

// 32 pixels at 32 pixels per unit make a sprite one unit wide, with its pivot in the middle. There
// is no texture behind it.
std::shared_ptr<engine::Sprite> MakeSprite(const char* name) {
    return std::make_shared<engine::Sprite>(nullptr, engine::Rect{0, 0, 32, 32},
                                            engine::Vector2{0.5f, 0.5f}, 32.0f, name);
}

// Buttons one unit square at their position; world points are screen points (no camera).
class TouchButtons : public ::testing::Test, public InputWorld {
  protected:
    // The game manager, the input objects and one button object of `type` with `fields`.
    template <class T>
    T* Start(const std::string& type, const std::string& fields = "{}") {
        // `type` must name the same component as T, since the object is built from the JSON name
        // and then looked up by its C++ type.
        gm = StartWithInput(R"({"name": "Button", "components": [{"type": ")" + type +
                            R"(", "fields": )" + fields + "}]}");
        EXPECT_TRUE(gm);
        T* b = engine::FindObjectOfType<T>();
        EXPECT_TRUE(b);
        sr = b->gameObject().template AddComponent<engine::SpriteRenderer>();
        b->up = up;
        b->down = down;
        // The rectangle now reaches half a unit from its centre on each side, whatever the sprite.
        b->SetButtonSize({1, 1});
        return b;
    }

    GameManager* gm = nullptr;
    engine::SpriteRenderer* sr = nullptr;
    std::shared_ptr<engine::Sprite> up = MakeSprite("up");
    std::shared_ptr<engine::Sprite> down = MakeSprite("down");
};

// Gathers one frame's flags in a value that can be compared whole, so a test can list the frames
// it expects.
struct State {
    bool pressed, justPressed, justReleased, claimed;
    bool operator==(const State&) const = default;
};

// `claimed` is about finger 0 alone, so this suits scripts whose finger has that id.
State Of(const TouchButton& b) {
    return {b.pressed, b.justPressed, b.justReleased,
            MultiTouchManager::Instance->FingerUsedCheck(0)};
}

// The press is in frame 1 and the lift in frame 5. The button stays pressed in between although
// the finger leaves it, `justPressed` and `justReleased` each last one frame, and the claim ends
// in the frame of the lift.
TEST_F(TouchButtons, AHeldButtonStaysHeldWhenItsFingerSlidesOff) {
    TouchTimeButton* b = Start<TouchTimeButton>("TouchTimeButton", R"({"position": [0, 0, 0]})");
    Script("button_slide_off.txt");
    std::vector<State> seen;
    for (int f = 0; f < 7; ++f) {
        rt.Step();
        seen.push_back(Of(*b));
    }
    const std::vector<State> expected = {
        {false, false, false, false}, {true, true, false, true},  {true, false, false, true},
        {true, false, false, true},   {true, false, false, true}, {false, false, true, false},
        {false, false, false, false},
    };
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(TouchTimeButton::Instance.get(), b);
}

// Uses the same script as the test above. Here the button lets go by frame 3 without setting
// `justReleased`, so code waiting for a release does not take the slide for a tap. The claim still
// lasts until the lift.
TEST_F(TouchButtons, WithoutSlideOffSlidingOffReleasesQuietlyAndTheFingerStaysClaimed) {
    TouchButton* b = Start<TouchButton>("TouchButton", R"({"allowSlideOffButton": false})");
    Script("button_slide_off.txt");
    rt.Run(2);
    EXPECT_TRUE(b->pressed);
    EXPECT_EQ(sr->sprite, down);
    rt.Run(2);  // frame 3: off the button
    EXPECT_EQ(Of(*b), (State{false, false, false, true}));
    EXPECT_EQ(sr->sprite, up);
    EXPECT_FALSE(b->inBounds);
    EXPECT_EQ(tm().primeFinger, -1);  // the cursor still does not take the finger
    rt.Run(2);                        // frame 5: lifted
    EXPECT_EQ(Of(*b), (State{false, false, false, false}));
}

// Fingers 3 and 4 are both available to the button. It takes and claims 3, and the unclaimed 4 is
// left for the cursor.
TEST_F(TouchButtons, OfTwoFingersInOneFrameTheLowerIndexPresses) {
    TouchButton* b = Start<TouchButton>("TouchButton");
    Script("button_two_fingers.txt");
    rt.Run(2);
    EXPECT_TRUE(b->justPressed);
    EXPECT_EQ(b->fingerID, 3);
    EXPECT_TRUE(tm().FingerUsedCheck(3));
    EXPECT_FALSE(tm().FingerUsedCheck(4));
    EXPECT_EQ(tm().primeFinger, 4);  // the cursor takes the other finger
}

TEST_F(TouchButtons, PressingMovesTheChildrenAndAFreeFingerCanBeLeftUnclaimed) {
    TouchButton* b =
        Start<TouchButton>("TouchButton", R"({"mouseDownPxMove": [0, -2], "usesFinger": false})");
    engine::GameObject* child = engine::GameObject::Create("Label");
    // Passing false keeps the child's local values as they are when the parent changes.
    child->transform().SetParent(&b->transform(), false);
    child->transform().SetLocalPosition({1, 1, 0});
    Script("button_slide_off.txt");
    rt.Run(2);
    EXPECT_TRUE(b->pressed);
    // The move is given in pixels: -2 at 32 pixels per unit is -0.0625 units.
    EXPECT_FLOAT_EQ(child->transform().localPosition().y, 1 - 0.0625f);
    EXPECT_FALSE(tm().FingerUsedCheck(0));
    rt.Run(4);
    EXPECT_FALSE(b->pressed);
    // Letting go puts the child back at its exact starting height, so repeated presses do not make
    // it drift.
    EXPECT_FLOAT_EQ(child->transform().localPosition().y, 1);
}

// Frames 0 to 2 press the button, the meter breaks it in frame 3, a press in frame 7 is ignored,
// the repair comes in frame 10, and a further press works by frame 12.
TEST_F(TouchButtons, TheTimeButtonBreaksWhileHeldAndIgnoresPressesUntilRepaired) {
    TouchTimeButton* b = Start<TouchTimeButton>("TouchTimeButton", R"({"position": [0, 0, 0]})");
    b->broken = MakeSprite("broken");
    engine::GameObject* breakTemplate = engine::GameObject::Create("Break");
    engine::GameObject* repairTemplate = engine::GameObject::Create("Repair");
    b->breakParticle = breakTemplate;
    b->repairParticle = repairTemplate;
    bool meterBroken = false;
    // The lambda reads the local flag at each call, so the test can break and repair the meter
    // between frames. The optional leaves room for having no answer at all.
    toolsLink.timeBroke = [&] { return std::optional<bool>(meterBroken); };
    Script("button_break_repair.txt");

    rt.Run(3);
    ASSERT_TRUE(b->pressed);
    meterBroken = true;  // the time meter runs empty while the button is held
    rt.Step();
    EXPECT_FALSE(b->pressed);
    // Breaking counts as a release, unlike sliding off or leaving touch mode, which leave
    // `justReleased` false.
    EXPECT_TRUE(b->justReleased);
    EXPECT_TRUE(b->brokenButton);
    EXPECT_TRUE(b->dissablePress);
    EXPECT_EQ(sr->sprite, b->broken);
    // The particle is a copy of the template, parented to the button. This must be an assert,
    // because the next line reads the first child.
    ASSERT_EQ(b->transform().childCount(), 1);
    EXPECT_EQ(b->transform().children()[0]->gameObject().name, "Break(Clone)");

    rt.Run(6);  // frame 9: a new press in frame 7 was ignored
    EXPECT_FALSE(b->pressed);
    EXPECT_EQ(sr->sprite, b->broken);
    meterBroken = false;  // the meter has filled up again
    rt.Step();
    EXPECT_FALSE(b->brokenButton);
    EXPECT_FALSE(b->dissablePress);
    EXPECT_EQ(sr->sprite, up);
    // The break effect is still there, and the repair effect has been added beside it.
    EXPECT_EQ(b->transform().childCount(), 2);
    rt.Run(2);  // frame 12: pressed again
    EXPECT_TRUE(b->pressed);
}

// Same script as above but with no answer set up for the meter. The button is still pressed after
// frame 3, the frame in which the other one broke.
TEST_F(TouchButtons, WithoutAPlacingControllerTheTimeButtonNeverBreaks) {
    TouchTimeButton* b = Start<TouchTimeButton>("TouchTimeButton", R"({"position": [0, 0, 0]})");
    Script("button_break_repair.txt");
    rt.Run(4);
    EXPECT_TRUE(b->pressed);
    EXPECT_FALSE(b->brokenButton);
}

TEST_F(TouchButtons, LeavingTouchModeReleasesEveryHeldButton) {
    TouchTimeButton* time = Start<TouchTimeButton>("TouchTimeButton", R"({"position": [0, 0, 0]})");
    engine::GameObject* other = engine::GameObject::Create("Speed");
    auto* speedSr = other->AddComponent<engine::SpriteRenderer>();
    auto* speed = other->AddComponent<SpeedrunButton>();
    // Ten units above the first button, so the two unit squares cannot share a finger.
    speed->position = {0, 10, 0};
    other->transform().SetLocalPosition(speed->position);
    speed->SetButtonSize({1, 1});
    // Without speed mode the speedrun button hides and moves off screen, and the script's finger
    // would miss it.
    gm->speedModeEnabled = true;
    Script("button_held.txt");
    rt.Run(3);
    ASSERT_TRUE(time->pressed);
    ASSERT_TRUE(speed->pressed);

    // One step after touch mode ends, both buttons are released and hidden, and the sprite is back
    // to `up` for their next appearance.
    gm->ExitTouchMode();  // a stick moved, say
    rt.Step();
    EXPECT_FALSE(time->pressed);
    EXPECT_FALSE(speed->pressed);
    EXPECT_FALSE(time->justReleased);  // the fingers did not lift
    EXPECT_FALSE(sr->enabled());
    EXPECT_FALSE(speedSr->enabled());
    EXPECT_EQ(sr->sprite, up);
    EXPECT_TRUE(tm().FingerUsedCheck(0));  // claims last until the fingers lift
    rt.Run(3);
    EXPECT_FALSE(time->pressed);
}

// A plain button hides outside touch mode because the field asks for it. When touch mode returns,
// the button shows again but does not pick up the finger that is still down.
TEST_F(TouchButtons, LeavingTouchModeReleasesAPlainButtonAndHidesItWhenAsked) {
    TouchButton* b = Start<TouchButton>("TouchButton", R"({"hideIfNotTouchMode": true})");
    Script("button_slide_off.txt");
    rt.Run(3);
    ASSERT_TRUE(b->pressed);
    gm->touchMode = false;
    rt.Step();
    EXPECT_FALSE(b->pressed);
    EXPECT_TRUE(b->hidden);
    EXPECT_FALSE(sr->enabled());
    gm->touchMode = true;
    rt.Step();
    EXPECT_FALSE(b->hidden);
    EXPECT_TRUE(sr->enabled());
    EXPECT_FALSE(b->pressed);  // the finger is not a new touch
}

TEST_F(TouchButtons, ACancelledFingerLetsGoAtOnce) {
    TouchButton* b = Start<TouchButton>("TouchButton");
    Script("cancelled_claim.txt");  // down at (100, 100)
    // Moved to the script's touch point before the first step. Without a camera, the screen point
    // (100, 100) is the same world point.
    b->transform().SetPosition({100, 100, 0});
    rt.Run(2);
    ASSERT_TRUE(b->pressed);
    rt.Run(2);  // frame 3: cancelled
    EXPECT_FALSE(b->pressed);
    // A cancelled touch is not a tap, so the button lets go without reporting a release.
    EXPECT_FALSE(b->justReleased);
    rt.Run(2);  // frame 5: a new finger with the same id elsewhere is not the button's
    EXPECT_FALSE(b->pressed);
}

// The one-unit sprite grows by 0.5 to 1.5 units and its centre moves to x = 1, so the rectangle
// covers x from 0.25 to 1.75 and y from -0.75 to 0.75. Finger 0 at x = -0.3 lies on the sprite
// itself but outside this. Finger 1 at (1.7, 0.7) is inside it, though off the sprite.
TEST_F(TouchButtons, TheRectangleIsTheSpriteGrownAndOffset) {
    gm = StartWithInput();
    engine::GameObject* go = engine::GameObject::Create("Sized");
    go->transform().SetLocalScale({3, 3, 1});  // the object's scale does not count
    go->AddComponent<engine::SpriteRenderer>()->sprite = MakeSprite("one unit");
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    auto* b = go->AddComponent<TouchButton>();
    b->expandBounds = 0.5f;
    b->offsetBounds = {1, 0};
    ScriptText(
        "frame 1 touch began 0 -0.3 0\n"
        "frame 2 touch began 1 1.7 0.7\n");
    rt.Run(2);
    EXPECT_EQ(b->ButtonBounds().center, engine::Vector3(1, 0, 0));
    EXPECT_EQ(b->ButtonBounds().size(), engine::Vector3(1.5f, 1.5f, 0));
    // The collider is given the same size and offset, so physics queries and the button's own test
    // agree.
    EXPECT_EQ(box->size(), engine::Vector2(1.5f, 1.5f));
    EXPECT_EQ(box->offset(), engine::Vector2(1, 0));
    EXPECT_FALSE(b->pressed);
    rt.Step();
    EXPECT_TRUE(b->pressed);
    EXPECT_EQ(b->fingerID, 1);
}

// The x position grows with the render width: -2.93 * 340 / 256 is about -3.89. The height stays
// as authored.
TEST_F(TouchButtons, TimeAndSpeedButtonsSitWhereTheRenderPutsThem) {
    TouchTimeButton* b = Start<TouchTimeButton>("TouchTimeButton");
    // Set before the first step, in which the button is placed.
    gm->transitions->fullRes = {340, 224};
    rt.Step();
    // Authored for a render 256 pixels wide; the game's is 340.
    EXPECT_NEAR(b->transform().localPosition().x, -2.93f * 340 / 256, 1e-5f);
    EXPECT_NEAR(b->transform().localPosition().x, -3.89f, 0.01f);
    EXPECT_FLOAT_EQ(b->transform().localPosition().y, -2.4f);
    EXPECT_EQ(b->gameObject().scene(), engine::kDontDestroyOnLoadScene);
}

TEST_F(TouchButtons, TheSpeedButtonWaitsOffScreenUntilSpeedModeIsEnabled) {
    SpeedrunButton* b = Start<SpeedrunButton>("SpeedrunButton", R"({"position": [0, 0, 0]})");
    rt.Step();
    EXPECT_TRUE(b->hidden);
    // Waiting means being hidden and also moved five units to the left of its place, from 0 to -5.
    EXPECT_FLOAT_EQ(b->transform().position().x, -5);
    gm->speedModeEnabled = true;
    rt.Step();
    EXPECT_FALSE(b->hidden);
    EXPECT_FLOAT_EQ(b->transform().position().x, 0);
    // A second call must not add the five units again.
    b->Show();  // already shown: no move
    EXPECT_FLOAT_EQ(b->transform().position().x, 0);
}

TEST_F(TouchButtons, TheSettingsButtonPausesTheLevelAndLetsGoAtOnce) {
    TouchSettingsButton* b =
        Start<TouchSettingsButton>("TouchSettingsButton", R"({"changePosition": false})");
    // The button pauses a gameplay level here; the world map has its own switch, covered in the
    // next test.
    gm->gameplayLevel = true;
    Script("button_slide_off.txt");
    rt.Run(2);
    EXPECT_TRUE(gm->pause);
    ASSERT_TRUE(gm->currentMenu);
    EXPECT_EQ(gm->currentMenu->name, "Pause_Menu(Clone)");
    // Opening the menu releases the button within the frame of the press, so `justPressed` and
    // `justReleased` are both set while `pressed` is already false.
    EXPECT_FALSE(b->pressed);
    EXPECT_TRUE(b->justPressed);
    EXPECT_TRUE(b->justReleased);
}

// Each condition is tried alone: first the unlocker is busy with the cursor on, then the unlocker
// is free with the cursor off. The menu opens once neither stands in the way.
TEST_F(TouchButtons, TheWorldMapSettingsButtonWaitsForTheUnlocker) {
    TouchSettingsButton* b = Start<TouchSettingsButton>(
        "TouchSettingsButton", R"({"changePosition": false, "worldMap": true})");
    bool cursorOn = true;
    TouchControlSeams::cursorEnabled = [&] { return cursorOn; };
    worldMapLink.unlockerBusy = true;
    b->ButtonDown();
    EXPECT_FALSE(gm->pause);  // a level unlock is running
    worldMapLink.unlockerBusy = false;
    cursorOn = false;
    b->ButtonDown();
    EXPECT_FALSE(gm->pause);  // the cursor is switched off
    cursorOn = true;
    b->ButtonDown();
    EXPECT_TRUE(gm->pause);
    EXPECT_TRUE(gm->inPauseMenu);
    ASSERT_TRUE(gm->currentMenu);
    EXPECT_EQ(gm->currentMenu->name, "Pause_Menu_World_Map(Clone)");
}

TEST_F(TouchButtons, InAMinigameTheSettingsButtonOpensItsPauseMenu) {
    TouchSettingsButton* b =
        Start<TouchSettingsButton>("TouchSettingsButton", R"({"changePosition": false})");
    worldMapLink.minigameMenu = true;
    gm->gameplayLevel = true;
    b->ButtonDown();
    ASSERT_TRUE(gm->currentMenu);
    EXPECT_EQ(gm->currentMenu->name, "Pause_Menu_Minigame(Clone)");
    // Set before the game resumes, so the press that follows meets a running scene change.
    // ResumeGame clears the pause, which makes the last check show that this press did not set it
    // again.
    gm->levelTransitioning = true;
    gm->ResumeGame();
    b->ButtonDown();
    EXPECT_FALSE(gm->pause);  // nothing during a scene change
}

TEST_F(TouchButtons, ArrowsStepThroughTheToolsAndMoveForTheRetroScreen) {
    TouchArrowButton* b = Start<TouchArrowButton>("TouchArrowButton");
    int steps = 0;
    toolsLink.cycleRight = [&] { steps += 1; };
    toolsLink.cycleLeft = [&] { steps -= 10; };
    rt.Step();
    b->ButtonDown();
    // The arrow's direction comes from its sprite: mirrored means left, unmirrored means right.
    sr->flipX = true;
    b->ButtonDown();
    // One step right (+1) and one left (-10) make -9. Two rights would give 2 and two lefts -20,
    // so the sum shows that each ran once.
    EXPECT_EQ(steps, -9);
    b->transform().SetLocalPosition({2, 1, 0});
    // The retro screen's shift is measured from this stored place, so it has to match the position
    // set above.
    b->originalLoc = {2, 1, 0};
    gm->snesMode = true;
    rt.Step();
    EXPECT_FLOAT_EQ(b->transform().localPosition().x, 2 - 43.0f / 32);
    rt.Step();
    // A second frame leaves x at 2 - 43/32 = 0.65625, so the shift is not added again each frame.
    EXPECT_FLOAT_EQ(b->transform().localPosition().x, 2 - 43.0f / 32);
    gm->snesMode = false;
    rt.Step();
    EXPECT_FLOAT_EQ(b->transform().localPosition().x, 2);
}

// Two separate switches are at work: the game manager's speed mode setting decides whether the
// icon shows, and the hero's current speed mode decides which sprite it has. The sprite is kept up
// to date even while the icon is hidden.
TEST_F(TouchButtons, TheWhistleIconShowsTheHerosSpeedMode) {
    gm = StartWithInput();
    engine::GameObject* go = engine::GameObject::Create("Whistle");
    auto* iconSr = go->AddComponent<engine::SpriteRenderer>();
    auto* icon = go->AddComponent<WhistleIcon>();
    icon->enabledSprite = MakeSprite("on");
    icon->offSprite = MakeSprite("off");
    rt.Step();
    EXPECT_FALSE(iconSr->enabled());
    EXPECT_EQ(iconSr->sprite, icon->offSprite);
    gm->speedModeEnabled = true;
    rt.Step();
    EXPECT_TRUE(iconSr->enabled());
    EXPECT_EQ(iconSr->sprite, icon->offSprite);
    heroLink.speedMode = true;
    rt.Step();
    EXPECT_EQ(iconSr->sprite, icon->enabledSprite);
}

TEST_F(TouchButtons, TouchControllsNamesTheTouchPlatform) {
    gm = StartWithInput();
    // Set before the component's first step, which logs a message chosen by this name.
    gm->platform = "ios";
    engine::GameObject::Create("Touch")->AddComponent<TouchControlls>();
    rt.Step();
    EXPECT_TRUE(log.Contains("IOS MODE"));
    EXPECT_FALSE(log.Contains("SWITCH TOUCH MODE"));
}

}  // namespace
