// The switch-block, electric-floor and ghost-block levels as shipped: lost without the click, the
// hold or the block, won with their scripts; a map naming every new template plays without an
// error line.
#include "engine/platform/log.h"
#include "engine/scene/tiled_map.h"
#include "play_fixture.h"

namespace play_test {
namespace {

// Checks hazards that answer to the player's input. Each shipped level is played without a script
// and then with its solution, and only the second run may win. The other test writes a map by
// hand, because these templates refer to one another by object id, and then counts error lines
// over a fixed time. Outcome runs stop after 3600 frames at the latest.
constexpr int kMaxFrames = 60 * 60;

// The lost run shows that the hazard really bars the way; without it a level whose hazard had
// stopped working could still pass on its scripted win.
TEST_F(PlayTest, TheSwitchElectricAndGhostLevelsAreLostWithoutInputAndWonWithTheirScripts) {
    for (const char* level :
         {"switches/switch_pit.tmj", "hazards/electric_hold.tmj", "ghost_blocks/fade_steps.tmj"}) {
        for (bool scripted : {false, true}) {
            Fresh();
            std::string error;
            ASSERT_TRUE(game_level::Start(LevelPath(level), scripted ? SolutionOf(level) : "",
                                          error))
                << error;
            game_level::RunUntil(true, [] {}, kMaxFrames);
            EXPECT_EQ(session().won(), scripted) << level << (scripted ? " scripted" : " alone");
        }
    }
}

TEST_F(PlayTest, AMapWithEveryHazardTemplatePlaysWithoutAnErrorLine) {
    // 30 by 10 units; a point object at (x, y) in units is at (32 x, 320 - 32 y) in the map.
    auto point = [](int id, const char* cls, float x, float y, const std::string& props = "") {
        return std::string(R"({"id": )") + std::to_string(id) + R"(, "type": ")" + cls +
               R"(", "point": true, "x": )" + std::to_string(32 * x) + R"(, "y": )" +
               std::to_string(320 - 32 * y) + R"(, "properties": [)" + props + "]}";
    };
    // The ids are fixed by hand because others point at them: the ghost block and its activator at
    // group 3, the first electric floor at button 9. Renumbering an object means changing those
    // references too. The parent is a plain object number, while the other two are strings that
    // hold JSON themselves, hence the escaped quotes. The second electric floor sets neither
    // button nor length, so the template's own values are played as well.
    std::string text =
        R"({"orientation": "orthogonal", "width": 60, "height": 20, "tilewidth": 16,
            "tileheight": 16, "layers": [
            {"type": "objectgroup", "name": "things", "objects": [)" +
        point(1, "Player", 2, 2) + "," + R"({"id": 2, "x": 0, "y": 256, "width": 960, "height": 64},)" +
        point(3, "Prefabs/Level/Ghost_Block_Group", 6, 3) + "," +
        point(4, "Prefabs/Level/Ghost_Block", 6, 3,
              R"({"name": "parent", "type": "object", "value": 3})") +
        "," +
        point(5, "Prefabs/Level/Ghost_Block_Activator", 4, 3,
              R"({"name": "activationGroup", "type": "string", "value": "{\"ref\": 3}"})") +
        "," + point(6, "Prefabs/Level/Switch_Block_Controller", 0, 9) + "," +
        point(7, "Prefabs/Level/Switch_Block_Red", 8, 3) + "," +
        point(8, "Prefabs/Level/Switch_Block_Orange", 9, 3) + "," +
        point(9, "Prefabs/Level/Switch_Button", 8, 6,
              R"({"name": "isSwitch", "type": "bool", "value": false})") +
        "," +
        point(10, "Prefabs/Level/Electric_Floor", 12, 5,
              R"({"name": "button", "type": "string", "value": "{\"ref\": 9}"},
                 {"name": "length", "type": "int", "value": 4})") +
        "," + point(11, "Prefabs/Level/Electric_Floor", 18, 6) + "," +
        point(12, "Prefabs/Level/Fire_Blast_Sound", 0, 9) + "," +
        point(13, "Prefabs/Level/Fire_Blaster", 22, 4) + "]}]}";
    engine::TiledMap map;
    std::string error;
    ASSERT_TRUE(engine::TiledMap::Parse(text, "every_hazard.tmj", map, error)) << error;
    engine::LogCapture log;
    ASSERT_TRUE(game_level::StartMap(std::move(map), "levels", "", error)) << error;
    // Five seconds, so that the timed parts get to act and not only to load.
    rt().Run(300);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace play_test
