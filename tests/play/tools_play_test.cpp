// Scripted play of the cannon and remover levels: a wall too high for any jump that only a
// cannon fired at the right step carries the hero over, and stacks that the eraser and the
// hammer must each bring down a block.
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "core/manager/game_manager.h"
#include "engine/input/input_system.h"
#include "engine/platform/log.h"
#include "player/hero/player.h"
#include "player/session/level_session.h"
#include "tools/stock/tile_inventory.h"
#include "engine/object/world.h"
#include "support/game_level.h"
#include "tools/placing/tool_links.h"

namespace play_test {
namespace {

// Plays each level from input scripts, once with its full solution and otherwise with variants
// that should lose, and compares how the runs end. The variants are cut or edited from the
// solution's own text, so the .input files must keep the lines those edits search for. Each case
// builds its own runtime and log, loads the script, starts the level and runs it to a win or the
// frame limit. Tool links are reset at the end of a case, before the next runtime is built.
const std::string kLevels = std::string(FZ_ASSETS_DIR) + "/levels/tools/";
// Built from `kLevels`, so it has to stay below it: globals in one file are initialised in the
// order they are written.
const std::string kLevel = kLevels + "cannon_wall";
// Counted in frames, 1200 at 60 a second.
constexpr int kTwentySeconds = 20 * 60;

// A file that cannot be opened gives an empty string, which plays like the case with no tool, so
// the winning case would then fail.
std::string Solution(const std::string& level = kLevel) {
    std::ifstream in(level + ".input");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The solution with its aiming line (the last "mouse move") replaced.
std::string AimedAt(const std::string& move) {
    std::string script = Solution();
    // The search lands in the middle of a line, so `start` steps back to just after the previous
    // newline. The whole line goes, its frame number included, which is why `move` must bring its
    // own "frame 470". The line must end in a newline for `end` to fall after it.
    const size_t at = script.rfind("mouse move");
    const size_t start = script.rfind('\n', at) + 1;
    const size_t end = script.find('\n', at) + 1;
    return script.replace(start, end - start, move + "\n");
}

TEST(CannonPlayTest, OnlyTheCannonFiredOverTheWallWinsTheLevel) {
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
        // The callback keeps the hero's peak height, since where he ends up does not tell how he
        // got past the wall.
        const bool won = game_level::RunUntil(
            false, [&] { highest = std::max(highest, Player::Instance->transform().position().y); },
            kTwentySeconds);
        EXPECT_EQ(won, c.wins) << c.what << ": hero ended in \"" << Player::Instance->state
                               << "\" at " << Player::Instance->transform().position();
        // Holds for the losing cases too: they must fail by not getting over, not by a death.
        EXPECT_FALSE(rt.GetSystem<LevelSession>().died()) << c.what;
        if (c.wins) {
            EXPECT_GT(highest, 4.0f) << "over the wall's top, not through it";
        }
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << c.what;
        ResetToolLinks();
    }
}

// Matches the exact name, so "Stone" does not count "Stone Top" and callers add up the names they
// want. Objects already marked for destruction can still be in the list and are skipped.
int Alive(const char* name) {
    int n = 0;
    for (engine::GameObject* go : engine::World::Current().objects())
        if (go->name == name && !go->destroyRequested()) ++n;
    return n;
}

TEST(RemoversPlayTest, TheEraserTakesACrateAndTheHammerAStoneAndTheHeroGetsThrough) {
    const std::string level = kLevels + "break_through";
    std::string solution = Solution(level);
    const struct {
        const char* what;
        std::string script;
        bool wins;
        // What must remain at the end. The eraser works in both cases, so one crate is left in
        // each; without the hammer both stones stand and one tool stays in stock. Should "frame
        // 419" not be found, substr would keep the whole solution and the second case would win
        // and fail.
        int crates, stones, toolsLeft;
    } cases[] = {
        {"the solution", solution, true, 1, 1, 0},
        // Without the hammer's click the stones stand.
        {"only the eraser", solution.substr(0, solution.find("frame 419")), false, 1, 2, 1},
    };
    for (const auto& c : cases) {
        engine::Runtime rt;
        engine::LogCapture log;
        std::string error;
        ASSERT_TRUE(rt.GetSystem<engine::InputSystem>().UseScriptText(c.script, c.what, error))
            << error;
        ASSERT_TRUE(game_level::Start(level + ".tmj", "", error)) << error;
        const bool won = game_level::RunUntil(false, [] {}, kTwentySeconds);
        EXPECT_EQ(won, c.wins) << c.what;
        // Crates go by three names in this level, so the count is their sum.
        EXPECT_EQ(Alive("Block(Clone)") + Alive("Left Block") + Alive("Left Block Top"), c.crates)
            << c.what;
        EXPECT_EQ(Alive("Stone") + Alive("Stone Top"), c.stones) << c.what;
        EXPECT_EQ(GameManager::Instance->inventory->GetNumTilePrefabs(), c.toolsLeft) << c.what;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << c.what;
        ResetToolLinks();
    }
}

}  // namespace
}  // namespace play_test
