// The enemy levels as shipped: each is won by its script and lost without it, and a map naming
// every enemy template plays without an error line.
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/scene/tiled_map.h"
#include "play_fixture.h"

namespace play_test {
namespace {

// Runs whole levels through the game_level helpers and judges them by the session's outcome. One
// test starts each level twice, with its solution and with an empty script, and expects a win
// exactly in the first case. The other builds a map in memory from a list of template names, plays
// it briefly and counts the error lines. The limit of 3600 frames, a minute at 60 frames a second,
// bounds a run that reaches no outcome.
constexpr int kMaxFrames = 60 * 60;

// Losing without input shows that the win comes from the script and not from a level that wins by
// itself. What RunUntil returns is not checked, so a run that only reaches the frame limit passes
// as "lost" too.
TEST_F(PlayTest, TheEnemyLevelsAreWonByTheirScriptsAndLostWithout) {
    for (const char* level : {"enemies/walkers.tmj", "enemies/crawlers.tmj", "enemies/hoppers.tmj",
                              "enemies/space_cat.tmj", "enemies/swooping_head.tmj"}) {
        for (bool withScript : {true, false}) {
            SCOPED_TRACE(std::string(level) + (withScript ? " with" : " without") + " its script");
            Fresh();
            std::string error;
            ASSERT_TRUE(game_level::Start(LevelPath(level), withScript ? SolutionOf(level) : "",
                                          error))
                << error;
            game_level::RunUntil(true, [] {}, kMaxFrames);
            EXPECT_EQ(session().won(), withScript);
        }
    }
}

TEST_F(PlayTest, AMapWithEveryEnemyTemplatePlaysWithoutAnErrorLine) {
    const char* templates[] = {"Walker",          "Toy_Soldier",    "Tribe",
                               "Chick",           "Underwater_Cat", "Construction_Guy",
                               "Skeleton",        "Spring_Jack",    "Beach_Ball",
                               "Jumping_Star",    "Blue_Jumping_Star", "Ant",
                               "Circler",         "Space_Cat",      "Aztec_Head"};
    std::string objects = R"({"id": 1, "type": "Player", "point": true, "x": 32, "y": 256})";
    // The player has id 1, so the templates count up from 2, and x grows with the id: id 2 stands
    // at 64 + 96 = 160 and the fifteenth, id 16, at 832. A longer list must stay left of 960,
    // where the ground ends, and below id 90, which the ground uses.
    int id = 2;
    for (const char* t : templates) {
        objects += R"(, {"id": )" + std::to_string(id) +
                   R"(, "type": "Prefabs/Enemies/)" + t + R"(", "point": true, "x": )" +
                   std::to_string(64 + 48 * id) + R"(, "y": 256})";
        ++id;
    }
    std::string text =
        R"({"orientation": "orthogonal", "width": 60, "height": 20, "tilewidth": 16,
            "tileheight": 16, "layers": [
            {"type": "objectgroup", "name": "ground", "objects": [
              {"id": 90, "x": 0, "y": 256, "width": 960, "height": 64}]},
            {"type": "objectgroup", "name": "things", "objects": [)" +
        objects + "]}]}";
    engine::TiledMap map;
    std::string error;
    ASSERT_TRUE(engine::TiledMap::Parse(text, "every_enemy.tmj", map, error)) << error;
    // Opened before the level starts, so that errors logged while the templates are being built
    // count as well as those from the two seconds of play.
    engine::LogCapture log;
    ASSERT_TRUE(game_level::StartMap(std::move(map), "levels", "", error)) << error;
    rt().Run(120);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace play_test
