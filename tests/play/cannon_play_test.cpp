// Scripted play of the cannon level: the wall is too high for any jump, so only a cannon fired
// at the right step carries the hero over it to the goal.
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "core/manager/game_manager.h"
#include "engine/input/input_system.h"
#include "engine/platform/log.h"
#include "player/hero/player.h"
#include "player/session/level_session.h"
#include "support/game_level.h"
#include "tools/placing/tool_links.h"

namespace play_test {
namespace {

// Plays one level under four input scripts and compares each outcome with the expected one. The
// winning script is read from the level's .input file, and two losing ones are that text with only
// the aim changed, so their different result comes from the angle alone. Each case gets its own
// runtime, which takes the script before the level starts.
const std::string kLevel = std::string(FZ_ASSETS_DIR) + "/levels/tools/cannon_wall";
constexpr int kTwentySeconds = 20 * 60;

std::string Solution() {
    std::ifstream in(kLevel + ".input");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The solution with its aiming line (the last "mouse move") replaced.
std::string AimedAt(const std::string& move) {
    std::string script = Solution();
    const size_t at = script.rfind("mouse move");
    // When the aiming line is the script's first, rfind gives npos and npos + 1 wraps to 0, so the
    // cut still begins at the line's first character.
    const size_t start = script.rfind('\n', at) + 1;
    const size_t end = script.find('\n', at) + 1;
    return script.replace(start, end - start, move + "\n");
}

TEST(CannonPlayTest, OnlyTheCannonFiredOverTheWallWinsTheLevel) {
    // Both replaced aims lie about 344 from (445, 385): 729 - 385 = 344 for straight up, and 243
    // right with 243 up for 45 degrees.
    const struct {
        const char* what;
        std::string script;
        bool wins;
    } cases[] = {
        {"no tool placed", "", false},
        {"fired straight up he falls back in", AimedAt("frame 470 mouse move 445 729"), false},
        {"fired at 45 degrees it stays under the wall's top", AimedAt("frame 470 mouse move 688 628"),
         false},
        {"the solution: 30 degrees right of straight up", Solution(), true},
    };
    for (const auto& c : cases) {
        engine::Runtime rt;
        engine::LogCapture log;
        std::string error;
        ASSERT_TRUE(rt.GetSystem<engine::InputSystem>().UseScriptText(c.script, c.what, error))
            << error;
        ASSERT_TRUE(game_level::Start(kLevel + ".tmj", "", error)) << error;
        float highest = 0;
        const bool won = game_level::RunUntil(
            false, [&] { highest = std::max(highest, Player::Instance->transform().position().y); },
            kTwentySeconds);
        EXPECT_EQ(won, c.wins) << c.what << ": hero ended in \"" << Player::Instance->state
                               << "\" at " << Player::Instance->transform().position();
        EXPECT_FALSE(rt.GetSystem<LevelSession>().died()) << c.what;
        if (c.wins) {
            EXPECT_GT(highest, 4.0f) << "over the wall's top, not through it";
        }
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << c.what;
        // Done while this case's runtime still exists, so the next case starts with the tool links
        // reset.
        ResetToolLinks();
    }
}

}  // namespace
}  // namespace play_test
