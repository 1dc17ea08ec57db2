// The carrots of the shipped levels: each level's solution script takes its carrot and wins
// without the second-chance bubble catching the hero on the way (a carrot's detour must not
// knock him off the solution; a death the level means him to die still restarts it), and a
// level whose solution needs input keeps its carrot off the way the hero walks alone.
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "core/flow/level_coins.h"
#include "core/manager/game_manager.h"
#include "engine/scene/runtime.h"
#include "player/hero/player.h"
#include "play_fixture.h"
#include "tools/placing/tool_links.h"

namespace play_test {
namespace {

constexpr int kMaxFrames = 60 * 150;  // a boss fight runs long
constexpr int kAloneFrames = 30 * 60;

// Levels whose scripts still lean on the second-chance bubble with easy mode off, or take the
// carrot only with it; their carrot puzzles are still to be made.
const std::set<std::string> kStillToBeMade = {"ladders/checkpoint_pit.tmj", "spooky/haunted_walk.tmj",
                                              "spooky/spook_ring.tmj"};

const std::set<std::string> kTakenOnTheWayToATurn = {
    "crusher.tmj", "dark_space.tmj", "hero/wrong_way.tmj", "platform_ride.tmj", "stormy_shore.tmj"};

std::string Text(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// True when the script presses, clicks or touches anything (not just sizes the window).
bool GivesInput(const std::string& script) {
    std::istringstream lines(Text(script));
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#') continue;
        if (line.find(" down ") != std::string::npos || line.find("touch began") != std::string::npos)
            return true;
    }
    return false;
}

struct CarrotRun {
    bool won = false;
    bool carrot = false;
    bool rescued = false;
};

class CarrotPlayTest : public PlayTest {
  protected:
    CarrotRun Play(const std::string& level, const std::string& script, int maxFrames) {
        CarrotRun run;
        Fresh();
        std::string error;
        EXPECT_TRUE(game_level::Start(LevelPath(level), script, error)) << level << ": " << error;
        if (!error.empty()) return run;
        if (GameManager::Instance) GameManager::Instance->easyMode = false;
        game_level::RunUntil(
            false,
            [&] {
                if (Player::Instance && Player::Instance->state == "easyBubble") run.rescued = true;
                if (LevelCoins::Instance && LevelCoins::Instance->bigCoinAquired) run.carrot = true;
            },
            maxFrames);
        run.won = session().won();
        ResetToolLinks();
        return run;
    }
};

TEST_F(CarrotPlayTest, EveryCarrotIsTakenByItsLevelsScriptAndOnlyWithIt) {
    for (const std::string& level : ShippedLevels()) {
        if (Text(LevelPath(level)).find("\"Prefabs/Big_Coin\"") == std::string::npos) continue;
        if (kStillToBeMade.contains(level)) continue;
        SCOPED_TRACE(level);
        const std::string script = SolutionOf(level);
        const CarrotRun solved = Play(level, script, kMaxFrames);
        EXPECT_TRUE(solved.won) << "its script does not win without the second-chance bubble";
        EXPECT_TRUE(solved.carrot) << "its script does not take the carrot";
        EXPECT_FALSE(solved.rescued);
        // A level won without input may hand out its carrot on the way; one that needs input
        // keeps it for the player to reach. In the timing levels the carrot lies on his own way
        // towards a pit or a crusher, and the puzzle is to let him take it before he is turned.
        if (!GivesInput(script) || kTakenOnTheWayToATurn.contains(level)) continue;
        const CarrotRun alone = Play(level, "", kAloneFrames);
        if (!alone.won) {
            EXPECT_FALSE(alone.carrot) << "the hero takes the carrot with no input";
        }
    }
}

}  // namespace
}  // namespace play_test
