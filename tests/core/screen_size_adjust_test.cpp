// The screen-scale window on scripted D-pad input.
#include <gtest/gtest.h>

#include "camera_world.h"
#include "core/camera/screen_size_adjust.h"
#include "core/cursor/game_cursor.h"
#include "core/manager/game_manager.h"

namespace {

class ScreenScaleWindow : public ::testing::Test, public CameraWorld {
  protected:
    // Sets the scale before the window is loaded. The single step here is script frame 0, so a
    // test's next step is frame 1.
    void Start(float scale) {
        gm = StartScene(CameraObject() +
                        R"(, {"name": "Level", "components": [{"type": "GameCursor"}]})");
        gm->screenScale = scale;
        rt.Step();
        Load(R"({"objects": [{"name": "AdjustScreenSize",
                              "components": [{"type": "ScreenSizeAdjust"}]}]})");
        window = FindObject("AdjustScreenSize")->GetComponent<ScreenSizeAdjust>();
    }
    GameManager* gm = nullptr;
    ScreenSizeAdjust* window = nullptr;
};

// The press in frame 5 steps 0.98 to 0.99 at once, frames 6 to 16 change nothing, and the repeat
// arrives by frame 18.
TEST_F(ScreenScaleWindow, HoldingRightStepsAtOnceThenAfterAPauseAndStopsAtFullSize) {
    ScriptText("frame 5 pad 0 button down DpadRight\n");
    Start(0.98f);
    rt.Run(4);  // frames 1 to 4
    EXPECT_FALSE(GameCursor::Instance->allowDpad);
    EXPECT_FLOAT_EQ(ppr().screenScale.x, 0.98f);
    rt.Step();  // the press
    EXPECT_FLOAT_EQ(window->scale, 0.99f);
    rt.Run(11);
    EXPECT_FLOAT_EQ(window->scale, 0.99f);
    rt.Run(2);  // 0.2 s after the press
    EXPECT_FLOAT_EQ(window->scale, 1);
    // The button is still held, so 30 more frames would push the scale past 1 without the upper
    // limit.
    rt.Run(30);
    EXPECT_FLOAT_EQ(window->scale, 1);
    EXPECT_EQ(ppr().screenScale, (engine::Vector2{1, 1}));
    EXPECT_EQ(gm->screenScale, 1);
    EXPECT_EQ(window->shownText(), "- 100% -");
    window->SetEnabled(false);
    EXPECT_TRUE(GameCursor::Instance->allowDpad);
}

// The result shows the order: up first is clamped at 1 and then drops to 0.99, while down first
// would end at 1 again.
TEST_F(ScreenScaleWindow, RightAndLeftInOneFrameStepUpThenDown) {
    ScriptText("frame 5 pad 0 button down DpadRight\nframe 5 pad 0 button down DpadLeft\n");
    Start(1);
    rt.Run(5);
    EXPECT_FLOAT_EQ(window->scale, 0.99f);  // the step up is lost to the clamp
    EXPECT_EQ(window->lastDir, "lf");
    // 0.96f is stored slightly below 0.96, so cutting off the exact product with 100 would show
    // 95.
    EXPECT_EQ(ScreenSizeAdjust::PercentText(0.96f), "- 96% -");
    EXPECT_EQ(ScreenSizeAdjust::PercentText(0.6f), "- 60% -");
}

}  // namespace
