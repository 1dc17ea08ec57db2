// The pointer cursor driven by scripted input: its modes, D-pad stepping, sticks, fingers and
// the grid points.
#include <gtest/gtest.h>

#include <cmath>

#include "camera_world.h"
#include "core/cursor/cursor_hands.h"
#include "core/cursor/game_cursor.h"
#include "core/manager/game_manager.h"
#include "core/touch/multi_touch_manager.h"
#include "core/touch/touch_control_seams.h"
#include "engine/object/world.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "core/touch/touch_button.h"
#include <string>

namespace {

using engine::Vector2;

class Cursor : public ::testing::Test, public CameraWorld {
  protected:
    void Start(const std::string& cursorFields = "{}") {
        gm = StartScene(CameraObject() + R"(, {"name": "Level", "components": [
                            {"type": "GameCursor", "fields": )" +
                        cursorFields + "}]}");
        ASSERT_TRUE(GameCursor::Instance);
    }
    GameCursor& cursor() { return *GameCursor::Instance; }
    // Steps of half a unit taken to the right from the start at 0. (The grid point taken on
    // entering D-pad mode is replaced by the camera-relative place in the same step.)
    int StepsRight() { return static_cast<int>(std::lround(cursor().cursorPos.x / 0.5f)); }

    GameManager* gm = nullptr;
};

TEST_F(Cursor, ByDefaultTheMouseNeverTakesOverAndTheFlagsReachTheGameManager) {
    ScriptText("frame 1 mouse move 300 200\nframe 3 mouse move 900 100\n");
    Start();
    EXPECT_TRUE(gm->mouseMode);
    rt.Run(5);
    EXPECT_FALSE(cursor().mouseMode);
    EXPECT_FALSE(gm->mouseMode);
    EXPECT_EQ(gm->cursor.get(), &cursor());
    ASSERT_TRUE(cursor().cursor);
    EXPECT_EQ(cursor().cursor->name, "Cursor(Clone)");
    EXPECT_EQ(cursor().cursorSr->sortingLayerName, "Cursor");
    bool drawn = false;
    for (const auto& d : null().draws())
        if (d.spriteName == "normal") drawn = true;
    EXPECT_TRUE(drawn) << "the hand is drawn";
    EXPECT_TRUE(TouchControlSeams::cursorEnabled());
}

TEST_F(Cursor, DpadStepsOnThePressAgainAfterAPauseThenEveryTick) {
    ScriptText("frame 5 pad 0 button down DpadRight\n");
    Start(R"({"snapDpad": true})");
    gm->gameplayLevel = true;
    gm->touchMode = false;
    rt.Run(5);
    rt.Step();  // the press
    EXPECT_TRUE(cursor().dpadMode);
    EXPECT_EQ(StepsRight(), 1);
    rt.Run(7);
    EXPECT_EQ(StepsRight(), 1);
    rt.Run(2);  // 0.15 s after the press
    EXPECT_EQ(StepsRight(), 2);
    rt.Run(14);  // then every 0.06 s
    EXPECT_EQ(StepsRight(), 5);
    EXPECT_TRUE(gm->dpadMode);
}

TEST_F(Cursor, AtTheFastestSpeedTheDpadStepsEveryFrame) {
    ScriptText("frame 5 pad 0 button down DpadRight\n");
    Start(R"({"snapDpad": true})");
    gm->gameplayLevel = true;
    gm->cursorSpeed = 2.5f;
    rt.Run(6);
    EXPECT_EQ(StepsRight(), 2);  // the press and an immediate repeat
    rt.Run(3);
    EXPECT_EQ(StepsRight(), 5);
    EXPECT_FLOAT_EQ(cursor().DpadTick(1), 0.06f);
    EXPECT_FLOAT_EQ(cursor().DpadTick(0.25f), 0.09f);
}

TEST_F(Cursor, TwoDirectionsPressedTogetherBothStepButOnlyTheFirstRepeats) {
    ScriptText("frame 5 pad 0 button down DpadUp\nframe 5 pad 0 button down DpadRight\n");
    Start(R"({"snapDpad": true})");
    gm->gameplayLevel = true;
    rt.Run(6);
    EXPECT_EQ(StepsRight(), 1);
    EXPECT_NEAR(cursor().cursorPos.y, 0.5f, 1e-5f);
    rt.Run(20);
    EXPECT_GT(StepsRight(), 3);
    EXPECT_NEAR(cursor().cursorPos.y, 0.5f, 1e-5f);  // right comes first in the order
}

TEST_F(Cursor, OutsideALevelTheDpadLeavesGridMode) {
    ScriptText("frame 5 pad 0 button down DpadRight\n");
    Start(R"({"snapDpad": true})");
    gm->gameplayLevel = false;
    rt.Run(8);
    EXPECT_FALSE(cursor().dpadMode);
}

TEST_F(Cursor, GridPointsRoundHalvesToEven) {
    Start();
    rt.Step();
    EXPECT_NEAR(cursor().SnapToGrid2({0.25f, 0}).x, 0.245f, 1e-6f);
    EXPECT_NEAR(cursor().SnapToGrid2({0.75f, 0}).x, 1.245f, 1e-6f);
    EXPECT_NEAR(cursor().SnapToGrid2({0, 0.75f}).y, 1 - 0.245f, 1e-6f);
    EXPECT_NEAR(cursor().SnapToGrid2({0.75f, 0}, 2).x, 1.245f, 1e-6f);
    // The plain grid point leans against the camera's last move.
    EXPECT_NEAR(cursor().SnapToGrid({0.75f, 0.75f}).x, 1.24f, 1e-6f);
    cam().lastCamMove = {0.1f, 0, 0};
    EXPECT_NEAR(cursor().SnapToGrid({0.75f, 0.75f}).x, 0.76f, 1e-6f);
    EXPECT_NEAR(cursor().SnapToGrid({0.75f, 0.75f}).y, 0.76f, 1e-6f);
}

TEST_F(Cursor, ReleasingTheStickStopsAtOnceAndTheCursorRidesWithTheCamera) {
    ScriptText("frame 2 pad 0 axis LeftX 1\nframe 12 pad 0 axis LeftX 0\n");
    gm = nullptr;
    Start();
    rt.Run(12);
    const float moving = cursor().cursorPos.x;
    EXPECT_GT(moving, 0.5f);
    rt.Step();
    EXPECT_EQ(cursor().cursorPos.x, moving);
    EXPECT_EQ(cursor().cursorVelocity.x, 0);
    // While the camera scrolls the cursor keeps its place on the screen.
    const Vector2 onScreen = cursor().cursorPos - Vector2(cam().transform().position());
    cam().MoveCamera(Vector2{1, 0.5f});
    rt.Step();
    const Vector2 now = cursor().cursorPos - Vector2(cam().transform().position());
    EXPECT_NEAR(now.x, onScreen.x, 1e-5f);
    EXPECT_NEAR(now.y, onScreen.y, 1e-5f);
    EXPECT_GT(cursor().cursorPos.x, moving + 0.9f);
}

TEST_F(Cursor, ATouchEntersTouchModeAndTheInvisibleCursorFollowsTheFinger) {
    ScriptText(
        "frame 2 touch began 0 960 540\nframe 4 touch moved 0 1152 540\nframe 6 touch ended 0\n");
    Start();
    gm->touchMode = false;
    rt.Step();
    cursor().touchMode = false;
    rt.Run(2);
    EXPECT_TRUE(cursor().touchMode);
    EXPECT_TRUE(gm->touchMode);
    EXPECT_NEAR(cursor().cursorPos.x, 0, 1e-4f);
    // The sprite goes by the game manager's flag, which the cursor writes at the end of its step.
    EXPECT_EQ(cursor().cursorSr->color, engine::Color::white());
    rt.Step();
    EXPECT_EQ(cursor().cursorSr->color, engine::Color::clear());
    rt.Step();
    // 1152 px of 1920 is 60 % across the 340-pixel view.
    EXPECT_NEAR(cursor().cursorPos.x, 0.1f * 340 / 32, 1e-4f);
    EXPECT_EQ(cursor().adjustedPos, cursor().cursorPos);
    rt.Run(4);
    EXPECT_TRUE(cursor().touchMode);  // lifting the finger doesn't leave touch mode
}

TEST_F(Cursor, TheCursorOnlyFollowsAnUnclaimedFinger) {
    ScriptText("frame 2 touch began 0 100 100\nframe 2 touch began 1 1800 900\n");
    Start();
    rt.Run(2);
    cursor().SetMenuCursorPos({1, 1});
    tm().SetTouchUsed(0);
    tm().SetTouchUsed(1);
    rt.Step();
    EXPECT_EQ(tm().primeFinger, -1);
    EXPECT_EQ(tm().blockTouchId, -1);
    EXPECT_EQ(cursor().cursorPos, (Vector2{1, 1}));
}

// Fault: window positions went to the world as if the picture filled the window, so at a screen
// scale below 1 the pointer sat away from the finger.
TEST_F(Cursor, FingersMapThroughTheScreenScaleOntoThePicture) {
    // The picture's bottom-left corner at scale 0.8 lies 10 % in from the window's.
    ScriptText("frame 3 touch began 0 192 108\n");
    Start();
    ppr().screenScale = {0.8f, 0.8f};
    rt.Run(4);
    EXPECT_NEAR(cursor().cursorPos.x, -340.0f / 64, 1e-3f);
    EXPECT_NEAR(cursor().cursorPos.y, -3.5f, 1e-3f);
    // The mapping runs both ways.
    const engine::Vector3 back = ppr().WorldToScreenPoint({-340.0f / 64, -3.5f, 0});
    EXPECT_NEAR(back.x, 192, 1e-2f);
    EXPECT_NEAR(back.y, 108, 1e-2f);
}

TEST_F(Cursor, WithMouseModeAllowedTheMouseMapsThroughTheScreenScaleToo) {
    ScriptText("frame 3 mouse move 1728 972\n");  // the picture's top-right corner at 0.8
    Start(R"({"disableMouseOnSwitch": false})");
    ppr().screenScale = {0.8f, 0.8f};
    rt.Run(4);
    EXPECT_TRUE(cursor().mouseMode);
    EXPECT_FALSE(cursor().touchMode);
    EXPECT_NEAR(cursor().cursorPos.x, 340.0f / 64, 1e-3f);
    EXPECT_NEAR(cursor().cursorPos.y, 3.5f, 1e-3f);
}

TEST_F(Cursor, HandsSwapByNameAndDeactivationParksTheCursorFarAway) {
    Start();
    rt.Step();
    CursorHands& hands = *cursor().hands;
    cursor().SetCursorHand("grabHand");
    EXPECT_EQ(hands.GetHandType(), "grabHand");
    EXPECT_EQ(cursor().cursorSr->sprite, hands.grabHand);
    cursor().SetCursorHand("wave");
    EXPECT_EQ(hands.GetHandType(), "wave");
    EXPECT_EQ(cursor().cursorSr->sprite, hands.grabHand);
    ASSERT_TRUE(hands.button);
    EXPECT_EQ(hands.button->name(), "button");

    cursor().DeactivateCursor();
    rt.Step();
    EXPECT_EQ(cursor().adjustedPos, (Vector2{100000, 100000}));
    EXPECT_TRUE(cursor().hidden);
    EXPECT_FALSE(cursor().cursorSr->enabled());
    cursor().ActivateCursor();
    EXPECT_TRUE(cursor().enabled());
    EXPECT_TRUE(cursor().cursorSr->enabled());
}

TEST_F(Cursor, AVanishedCursorSpriteIsRebuilt) {
    Start();
    rt.Step();
    engine::Destroy(cursor().cursor.get());
    rt.Step();
    rt.Step();
    ASSERT_TRUE(cursor().cursor);
    EXPECT_TRUE(cursor().hands);
}

TEST_F(Cursor, ASecondCursorRemovesItself) {
    Start();
    rt.Step();
    GameCursor* first = &cursor();
    Load(R"({"objects": [{"name": "Other", "components": [{"type": "GameCursor"}]}]})");
    rt.Step();
    EXPECT_EQ(&cursor(), first);
    EXPECT_FALSE(FindObject("Other"));
}

// Fault: touch buttons, touch checks and the finger feedback read fingers as if the picture
// filled the window, so below screen scale 1 a finger on a drawn button missed it.
TEST_F(Cursor, AtScreenScaleEightTenthsAFingerOnADrawnTouchButtonPressesIt) {
    Start();
    ppr().screenScale = {0.8f, 0.8f};
    engine::GameObject* go = engine::GameObject::Create("Button");
    go->transform().SetPosition({4, 2.5f, 0});
    TouchButton* button = go->AddComponent<TouchButton>();
    button->SetButtonSize({0.5f, 0.5f});
    gm->touchMode = true;
    rt.Step();
    const engine::Vector3 at = ppr().WorldToScreenPoint({4, 2.5f, 0});
    ScriptText("frame " + std::to_string(rt.framesRun() + 1) + " touch began 0 " +
               std::to_string(at.x) + " " + std::to_string(at.y) + "\n");
    rt.Step();
    rt.Step();
    EXPECT_TRUE(button->pressed);
    EXPECT_TRUE(tm().FingerUsedCheck(0)) << "the button claims its finger";
}

}  // namespace
