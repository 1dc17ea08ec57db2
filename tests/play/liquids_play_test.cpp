// Scripted play of the drop and liquid levels: the lava pit bridged only by the two drops the
// script places, and the two levels the hero wins alone (the ice drip freezing the enemy in his
// way; the waterfall washing honey off his way and the tar slope).
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "core/manager/game_manager.h"
#include "engine/input/input_system.h"
#include "engine/object/game_object.h"
#include "engine/platform/log.h"
#include "player/hero/player.h"
#include "support/game_level.h"
#include "tools/placing/tool_links.h"

namespace play_test {
namespace {

const std::string kLevels = std::string(FZ_ASSETS_DIR) + "/levels/";
constexpr int kTwentySeconds = 20 * 60;

std::string Solution(const std::string& level) {
    std::ifstream in(kLevels + level + ".input");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(LiquidsPlayTest, TheLiquidLevelsAreWonByTheirScriptsAndTheLavaPitOnlyWithTheDrops) {
    const struct {
        const char* level;
        bool script;
        bool wins;
    } cases[] = {
        {"drops/lava_cool", true, true},
        {"drops/lava_cool", false, false},
        {"drops/ice_freeze", true, true},
        {"liquids/falls_and_covers", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.level) + (c.script ? " with its script" : " without input"));
        engine::Runtime rt;
        engine::LogCapture log;
        std::string error;
        const std::string script = c.script ? Solution(c.level) : "frame 0 window size 1920 1080\n";
        ASSERT_TRUE(rt.GetSystem<engine::InputSystem>().UseScriptText(script, c.level, error))
            << error;
        ASSERT_TRUE(game_level::Start(kLevels + c.level + ".tmj", "", error)) << error;
        GameManager::Instance->easyMode = false;  // no second-chance bubble over the pit
        const bool won = game_level::RunUntil(false, [] {}, kTwentySeconds);
        EXPECT_EQ(won, c.wins) << "hero ended in \"" << Player::Instance->state << "\" at "
                               << Player::Instance->transform().position();
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
        ResetToolLinks();
    }
}

}  // namespace
}  // namespace play_test
