// Scripted play of the tool level: the hero takes a block from a bubble, the solution script
// places it in front of a wall too high to jump, and the hero climbs it to the goal.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include <gtest/gtest.h>

#include "core/manager/game_manager.h"
#include "engine/input/input_system.h"
#include "engine/platform/log.h"
#include "engine/scene/tiled_level.h"
#include "player/hero/player.h"
#include "player/session/level_session.h"
#include "support/game_level.h"
#include "tools/placing/block_place_controller.h"
#include "tools/placing/tool_links.h"
#include "tools/stock/tile_inventory.h"
#include "tools_fixture.h"

namespace tools_test {
namespace {

constexpr const char* kLevel = "levels/tools/block_step";
constexpr int kThirtySeconds = 30 * 60;
// Half a unit on the script's 1080-pixel-high window, which shows 7 units.
constexpr int kPixelsPerCell = 77;

std::string AssetPath(const std::string& rest) {
    return std::string(FZ_ASSETS_DIR) + "/" + rest;
}

// The solution's taps moved down by `pixels`.
std::string RefusedVariant(const std::string& script, int pixels) {
    std::string out;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string x; words >> x;) w.push_back(x);
        if (w.size() == 7 && w[2] == "touch" && w[3] == "began")
            line = w[0] + " " + w[1] + " touch began " + w[4] + " " + w[5] + " " +
                   std::to_string(std::stoi(w[6]) - pixels);
        out += line + "\n";
    }
    return out;
}

// The level as the executable plays it, with the game's own camera framing it.
class ToolLevelTest : public ::testing::Test {
  protected:
    ~ToolLevelTest() override { ResetToolLinks(); }

    LevelSession& session() { return rt.GetSystem<LevelSession>(); }
    // Starts the level with `script` (empty: whatever script is already in use, or none).
    void Play(const std::string& script) {
        std::string error;
        ASSERT_TRUE(game_level::Start(AssetPath(std::string(kLevel) + ".tmj"), script, error))
            << error;
        gm = GameManager::Instance.get();
        ASSERT_NE(gm, nullptr);
        bpc = gm->tilePlacer.get();
        ASSERT_NE(bpc, nullptr);
    }
    bool RunUntilWon(int frames) {
        return game_level::RunUntil(
            false, [] {}, frames);
    }
    TileInventory* Stock() const { return gm ? gm->inventory.get() : nullptr; }
    int Placed() const { return PlacedCount(bpc); }

    engine::Runtime rt;
    engine::LogCapture log;
    GameManager* gm = nullptr;
    BlockPlaceController* bpc = nullptr;
};

TEST_F(ToolLevelTest, TheSolutionPlacesTheBubblesBlockAndTheHeroClimbsToTheGoal) {
    Play(AssetPath(std::string(kLevel) + ".input"));
    ASSERT_TRUE(RunUntilWon(kThirtySeconds))
        << "hero ended in state \"" << Player::Instance->state << "\" at "
        << Player::Instance->transform().position();
    EXPECT_EQ(Placed(), 2) << "one to climb the wall, one to hop to the carrot";
    EXPECT_EQ(Stock()->GetNumTilePrefabs(), 0) << "the bubble's two blocks were used";
    EXPECT_FALSE(session().died());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// The same block put in the same cell with the mouse and with a gamepad: the mouse points at the
// cell itself (no finger lift), the stick steers the cursor there and A places.
TEST(ToolLevelDevicesTest, TheMouseAndTheGamepadPlaceTheBlockToo) {
    const struct {
        const char* device;
        const char* script;
    } cases[] = {
        {"mouse", R"(frame 0 window size 1920 1080
frame 110 mouse move 870 578
frame 120 mouse down Left
frame 121 mouse up Left
)"},
        {"gamepad", R"(frame 0 window size 1920 1080
frame 80 pad 0 axis LeftX 1
frame 80 pad 0 axis LeftY 1
frame 127 pad 0 axis LeftY 0
frame 134 pad 0 axis LeftX 0
frame 136 pad 0 button down A
frame 137 pad 0 button up A
)"},
    };
    for (const auto& c : cases) {
        engine::Runtime run;
        std::string error;
        ASSERT_TRUE(run.GetSystem<engine::InputSystem>().UseScriptText(c.script, c.device, error))
            << error;
        ASSERT_TRUE(game_level::Start(AssetPath(std::string(kLevel) + ".tmj"), "", error)) << error;
        EXPECT_TRUE(game_level::RunUntil(
            false, [] {}, kThirtySeconds))
            << c.device;
        EXPECT_EQ(PlacedCount(GameManager::Instance->tilePlacer.get()), 1) << c.device;
    }
}

// The pause menu's restart (Escape, Down, Return) retries the level through the game's retry
// (fade, reload, get-ready): a new bubble, stock, placing controller and pointer, and the same
// tap, once the hero walks again, places the block again.
TEST_F(ToolLevelTest, AfterARetryTheLevelsToolsWorkAgain) {
    std::string error;
    ASSERT_TRUE(rt.GetSystem<engine::InputSystem>().UseScriptText(R"(frame 0 window size 1920 1080
frame 30 key down Escape
frame 31 key up Escape
frame 40 key down Down
frame 42 key up Down
frame 48 key down Return
frame 50 key up Return
frame 350 touch began 0 870 501
frame 353 touch ended 0
)",
                                                                  "retry", error))
        << error;
    Play("");
    ASSERT_TRUE(RunUntilWon(kThirtySeconds));
    EXPECT_EQ(session().retries(), 1);
    bpc = GameManager::Instance->tilePlacer.get();
    EXPECT_EQ(Placed(), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(ToolLevelTest, WithoutTheClickTheHeroIsNotWonWithinThirtySeconds) {
    Play("");
    EXPECT_FALSE(RunUntilWon(kThirtySeconds));
    EXPECT_EQ(Stock()->NumTilesLeft(), 2) << "the blocks were picked up but never placed";
    EXPECT_FALSE(session().died());
}

TEST_F(ToolLevelTest, AClickOnARefusedCellLeavesTheStockUnchanged) {
    // The same taps one cell lower: the block would go into the floor.
    std::ifstream in(AssetPath(std::string(kLevel) + ".input"));
    ASSERT_TRUE(in) << "no solution script";
    std::string error;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(rt.GetSystem<engine::InputSystem>().UseScriptText(
        RefusedVariant(text, kPixelsPerCell), "refused", error))
        << error;
    Play("");
    EXPECT_FALSE(RunUntilWon(kThirtySeconds));
    EXPECT_EQ(Placed(), 0);
    EXPECT_EQ(Stock()->NumTilesLeft(), 2);
}

TEST_F(ToolLevelTest, ABubblesPropertiesChooseItsToolAndCount) {
    engine::TiledMap map;
    std::string mapDir, error;
    ASSERT_TRUE(engine::ReadTiledMap(AssetPath(std::string(kLevel) + ".tmj"), map, mapDir, error))
        << error;
    for (engine::TiledLayer& l : map.layers)
        for (engine::TiledObject& o : l.objects)
            if (o.name == "Block Bubble") {
                o.properties.list.push_back(
                    {"tilePrefab", "string", R"({"template": "Prefabs/Tools/Umbrella"})"});
                o.properties.list.push_back({"pickupNumber", "int", -1});
            }
    ASSERT_TRUE(game_level::StartMap(std::move(map), mapDir, "", error)) << error;
    rt.Run(90);
    TileInventory* inv = GameManager::Instance->inventory.get();
    ASSERT_NE(inv, nullptr);
    ASSERT_EQ(inv->GetNumTilePrefabs(), 1);
    EXPECT_EQ(inv->tilePrefabs[0]->name, "Umbrella");
    EXPECT_EQ(inv->NumTilesLeft(), -1);
}

}  // namespace
}  // namespace tools_test
