// The legacy pointer: an independent second cursor with its own D-pad repeat, camera-relative
// movement and touch behaviour.
#include <gtest/gtest.h>

#include <cmath>

#include "camera_world.h"
#include "core/cursor/game_cursor_old.h"
#include "core/manager/game_manager.h"
#include "core/touch/multi_touch_manager.h"
#include "engine/render/sprite_renderer.h"

namespace {

class LegacyCursor : public ::testing::Test, public CameraWorld {
  protected:
    // The finger service goes off last because this cursor hides and parks while that service is
    // on. The test that wants it on switches it back itself.
    void Start(const std::string& fields = "{}") {
        gm = StartScene(CameraObject() + R"(, {"name": "Old", "components": [
                            {"type": "GameCursorOld", "fields": )" +
                        fields + "}]}");
        ASSERT_TRUE(GameCursorOld::Instance);
        gm->gameplayLevel = true;
        gm->touchMode = false;
        tm().SetEnabled(false);
    }
    GameCursorOld& cursor() { return *GameCursorOld::Instance; }
    // Half-unit steps to the right since `from`.
    int StepsRight() {
        // Rounding to the nearest whole step absorbs float error in the position: a move of
        // 0.99999 still counts as 2.
        return static_cast<int>(std::lround((cursor().cursorPos.x - from) / 0.5f));
    }
    float from = 0;
    GameManager* gm = nullptr;
};

TEST_F(LegacyCursor, TheDpadRepeatsFirstAfterThreeTicksThenEveryTick) {
    ScriptText("frame 5 pad 0 button down DpadRight\n");
    Start();
    EXPECT_FLOAT_EQ(cursor().DpadTick(1), 0.068f);
    EXPECT_FLOAT_EQ(cursor().DpadTick(0.25f), 0.09f);
    EXPECT_NEAR(cursor().DpadTick(2.5f), 0.024f, 1e-6);
    rt.Run(5);
    from = cursor().cursorPos.x;
    rt.Step();  // the press
    EXPECT_TRUE(cursor().dpadMode);
    EXPECT_EQ(StepsRight(), 1);
    rt.Run(12);  // 0.2 s: not yet 0.204
    EXPECT_EQ(StepsRight(), 1);
    // The 13th frame brings the wait to about 0.217 s, past three ticks of 0.068 s.
    rt.Run(1);
    EXPECT_EQ(StepsRight(), 2);
    // The following wait is a single tick of 0.068 s. The 0.0127 s by which the 13th frame passed
    // 0.204 is not carried over, or a step would already show within these four frames.
    rt.Run(4);  // 0.067 s
    EXPECT_EQ(StepsRight(), 2);
    rt.Run(1);
    EXPECT_EQ(StepsRight(), 3);
    // It never registers as the game's cursor.
    EXPECT_EQ(gm->cursor.get(), nullptr);
}

TEST_F(LegacyCursor, WithTheFingerServiceOnItHidesAndParksAtTheViewsCentre) {
    Start();
    // Moved off the centre first, so that ending at 0, 0 proves the parking.
    cursor().SetCursorPos({3, 1});
    tm().SetEnabled(true);
    // Shown explicitly, so the disabled sprite below has to come from the step.
    cursor().ShowCursor();
    rt.Step();
    EXPECT_NEAR(cursor().cursorPos.x, 0, 1e-4);
    EXPECT_NEAR(cursor().cursorPos.y, 0, 1e-4);
    ASSERT_TRUE(cursor().cursorSr);
    EXPECT_FALSE(cursor().cursorSr->enabled());
}

TEST_F(LegacyCursor, ASecondOneRemovesItself) {
    Start();
    GameCursorOld* first = &cursor();
    Load(R"({"objects": [{"name": "Another", "components": [{"type": "GameCursorOld"}]}]})");
    rt.Step();
    EXPECT_EQ(GameCursorOld::Instance.get(), first);
    EXPECT_EQ(FindObject("Another"), nullptr);
}

}  // namespace
