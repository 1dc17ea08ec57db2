// The second-chance bubble in the shipped levels: a hero who falls into a pit with the pointer
// far away floats up in the bubble, and where it carries him into the win zone he wins there.
#include <algorithm>
#include <string>

#include "engine/input/input_system.h"
#include "play_fixture.h"

namespace play_test {
namespace {

constexpr int kMaxFrames = 60 * 60;
constexpr int kCheerFrames = 170;  // the level is left 3 s after the win

TEST_F(PlayTest, AHeroWhoWinsFromInsideTheBubbleCheersStandingOnTheGround) {
    for (const char* level : {"tools/whip_pit", "tools/rope_gap", "tools/bridge_gap"}) {
        SCOPED_TRACE(level);
        Fresh();
        std::string error;
        ASSERT_TRUE(rt().GetSystem<engine::InputSystem>().UseScriptText(
            "frame 10 mouse move 1900 540\n", level, error))
            << error;
        ASSERT_TRUE(game_level::Start(LevelPath(std::string(level) + ".tmj"), "", error))
            << error;
        bool bubbled = false;
        ASSERT_TRUE(game_level::RunUntil(
            false, [&] { bubbled = bubbled || hero().state == "easyBubble"; }, kMaxFrames));
        ASSERT_TRUE(bubbled) << "the hero never floated in the bubble";
        const float wonAt = hero().transform().position().y;
        float lowest = wonAt, restY = 0;
        for (int i = 0; i < kCheerFrames; ++i) {
            rt().Step();
            lowest = std::min(lowest, hero().transform().position().y);
            if (i == kCheerFrames - 20) restY = hero().transform().position().y;
        }
        EXPECT_EQ(hero().state, "win");
        // The bubble let him go above the ground; he drops onto it, not through it, and stands.
        EXPECT_GT(lowest, wonAt - 3) << "he sank from " << wonAt;
        EXPECT_FLOAT_EQ(hero().transform().position().y, restY) << "still falling";
    }
}

}  // namespace
}  // namespace play_test
