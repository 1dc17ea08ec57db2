// The water enemy, bomber, bird and shooting star levels as shipped: each is won by its script
// and lost without it; a map naming every one of their templates plays without an error line;
// and the small fixtures of a bomb, a torpedo's blast and a blue star under the slow control
// each end in the hero's death.
#include "core/flow/level_coins.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/scene/tiled_map.h"
#include "engine/time/time.h"
#include "play_fixture.h"

namespace play_test {
namespace {

// Plays shipped levels, a map generated in memory and small fixture levels through the same
// start-and-run helpers, and reads the outcome from the session. The shipped levels must be won
// exactly when their script is given, and the scripted run must also have taken the big coin. The
// fixtures come as a map and an input file of one base name and must end in death, with the time
// scale watched on the way. Each run is bounded by 3600 frames.
constexpr int kMaxFrames = 60 * 60;

// Fixtures lie in the source tree, not among the shipped assets that LevelPath serves. The name
// may leave out its extension, as the death test does to build both the map's and the script's
// path from one base.
std::string FixturePath(const std::string& name) {
    return std::string(FZ_SOURCE_DIR) + "/tests/fixtures/levels/" + name;
}

TEST_F(PlayTest, TheFlierAndSwimmerLevelsAreWonByTheirScriptsAndLostWithout) {
    for (const char* level : {"beach/fish_bob.tmj", "beach/eel_torpedo.tmj", "beach/gull_drop.tmj", "temple/crow_dive.tmj",
                              "temple/parrot_turn.tmj", "space/star_shower.tmj"}) {
        for (bool withScript : {true, false}) {
            SCOPED_TRACE(std::string(level) + (withScript ? " with" : " without") + " its script");
            Fresh();
            std::string error;
            ASSERT_TRUE(game_level::Start(LevelPath(level), withScript ? SolutionOf(level) : "",
                                          error))
                << error;
            game_level::RunUntil(true, [] {}, kMaxFrames);
            EXPECT_EQ(session().won(), withScript);
            if (withScript) {
                // Looked up once the run is over, so the finished level's objects must still be in
                // the world at this point. Only the scripted run is asked for the coin; the run
                // without input is expected to lose and may leave it behind.
                LevelCoins* coins = engine::FindObjectOfType<LevelCoins>();
                ASSERT_NE(coins, nullptr);
                EXPECT_TRUE(coins->bigCoinAquired) << "its script takes the carrot";
            }
        }
    }
}

TEST_F(PlayTest, AMapWithEveryFlierAndSwimmerTemplatePlaysWithoutAnErrorLine) {
    const char* templates[] = {"Fish",          "Eel",
                               "Flying_Fish",   "Torpedo",
                               "Crow",          "Parrot",
                               "Shooting_Star", "Blue_Shooting_Star",
                               "Shooting_Star_Spawner", "Gull_Spawner",
                               "Bomber",        "Bomb",
                               "Dart"};
    std::string objects = R"({"id": 1, "type": "Player", "point": true, "x": 32, "y": 256})";
    // Ids run from 2 to 14 for the thirteen templates, which puts them from x = 160 to x = 736 in
    // steps of 48. Map y points down, so y = 200 hangs them 56 pixels above the ground's top edge
    // at 256.
    int id = 2;
    for (const char* t : templates) {
        objects += R"(, {"id": )" + std::to_string(id) +
                   R"(, "type": "Prefabs/Enemies/)" + t + R"(", "point": true, "x": )" +
                   std::to_string(64 + 48 * id) + R"(, "y": 200})";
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
    ASSERT_TRUE(engine::TiledMap::Parse(text, "every_flier.tmj", map, error)) << error;
    engine::LogCapture log;
    ASSERT_TRUE(game_level::StartMap(std::move(map), "levels", "", error)) << error;
    // Four seconds of play, long enough for errors that arise only after the first frames to be
    // logged and counted.
    rt().Run(240);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(PlayTest, ABombATorpedosBlastAndABlueStarInStoppedTimeEachKillTheHero) {
    struct Case {
        const char* level;
        bool timeStandsStill;
    };
    // The flag says whether the time scale must reach exactly 0 during the run. It is checked both
    // ways: the bomb and the torpedo must never stop time, and the blue star's script must.
    const Case cases[] = {
        {"bomb_kill", false}, {"torpedo_blast", false}, {"blue_star_slow", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Fresh();
        std::string error;
        const std::string base = FixturePath(c.level);
        ASSERT_TRUE(game_level::Start(base + ".tmj", base + ".input", error)) << error;
        // Declared inside the loop so that each case starts again from normal speed; otherwise a
        // stop in one case would carry over into the next. The callback keeps the minimum because
        // time may be running again when the run ends, so a reading taken afterwards could miss
        // the stop.
        float lowestScale = 1;
        game_level::RunUntil(
            true, [&] { lowestScale = std::min(lowestScale, engine::Time::timeScale); },
            kMaxFrames);
        // Both are asked because a run that hits the frame limit is not won either; only died()
        // tells a death from that.
        EXPECT_TRUE(session().died());
        EXPECT_FALSE(session().won());
        EXPECT_EQ(lowestScale == 0, c.timeStandsStill);
    }
}

}  // namespace
}  // namespace play_test
