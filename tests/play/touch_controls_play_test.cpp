// The on-screen touch controls every level carries, played with fingers as a phone player would:
// the clock held slows time until the finger lifts, and the gear pauses the level.
#include <gtest/gtest.h>

#include <string>

#include "core/manager/game_manager.h"
#include "core/touch/touch_settings_button.h"
#include "core/touch/touch_time_button.h"
#include "engine/input/input_system.h"
#include "engine/scene/runtime.h"
#include "engine/time/time.h"
#include "support/game_level.h"

namespace {

const std::string kLevel = std::string(FZ_ASSETS_DIR) + "/levels/tools/block_step.tmj";

// Starts the block step level with `script` (1920 x 1080, y from the bottom).
void Play(const std::string& script) {
    std::string error;
    ASSERT_TRUE(game_level::Start(kLevel, "", error)) << error;
    auto& input = engine::Runtime::Current().GetSystem<engine::InputSystem>();
    ASSERT_TRUE(input.UseScriptText("frame 0 window size 1920 1080\n" + script, "touch", error))
        << error;
}

void StepTo(int frame) {
    engine::Runtime& rt = engine::Runtime::Current();
    while (rt.framesRun() < frame) rt.Step();
}

TEST(TouchControlsPlay, AFingerHeldOnTheClockSlowsTimeUntilItLifts) {
    engine::Runtime rt;
    // A first tap puts the game in touch mode; the clock sits at the bottom left.
    ASSERT_NO_FATAL_FAILURE(Play(
        "frame 10 touch began 0 960 900\nframe 12 touch ended 0\n"
        "frame 30 touch began 3 250 170\nframe 90 touch ended 3\n"));
    StepTo(29);
    TouchTimeButton* clock = TouchTimeButton::Instance.get();
    ASSERT_TRUE(clock) << "the level carries no clock";
    EXPECT_FALSE(clock->pressed);
    StepTo(60);
    EXPECT_TRUE(clock->pressed);
    EXPECT_LT(engine::Time::timeScale, 0.5f) << "held for half a second";
    EXPECT_TRUE(GameManager::Instance->touchMode) << "a finger puts the game in touch mode";
    StepTo(95);
    EXPECT_FALSE(clock->pressed);
    EXPECT_TRUE(GameManager::Instance->touchMode) << "touch mode lasts after the finger lifts";
    StepTo(200);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1) << "time comes back once the finger is off";
}

TEST(TouchControlsPlay, ATapOnTheGearPausesTheLevel) {
    engine::Runtime rt;
    // A first tap anywhere puts the game in touch mode; the gear sits at the top right.
    ASSERT_NO_FATAL_FAILURE(Play(
        "frame 20 touch began 0 960 900\nframe 22 touch ended 0\n"
        "frame 40 touch began 1 1824 1018\nframe 43 touch ended 1\n"));
    StepTo(38);
    ASSERT_FALSE(GameManager::Instance->pause);
    StepTo(42);
    EXPECT_TRUE(GameManager::Instance->pause);
    auto* gear = engine::FindObjectOfType<TouchSettingsButton>();
    ASSERT_TRUE(gear);
    EXPECT_FALSE(gear->pressed) << "the gear lets go at once";
}

}  // namespace
