// A level's interstitial scene met as a player meets it: entered the first time in a slot, the
// scene plays to its end and hands over to the level once; a later entry, and the demo edition,
// go straight in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/flow/level_data.h"
#include "core/manager/game_manager.h"
#include "core/save/game_save_data.h"
#include "engine/scene/tiled_level.h"
#include "engine/scene/tiled_map.h"
#include "play/scene_play.h"
#include "player/hero/player.h"

namespace {

// Runs four level entries in one session and checks the order in which scenes load, whether the
// scene's name is in the save slot, and that the hero ends up walking in the level. The test loads
// the title screen first, then for each row adds the fixture level, sets the demo flag and the
// slot, and calls EnterLevel while a listener records scene names. The rows share one GameManager
// and one slot, so each row sets both up anew before entering.
class InterstitialPlay : public ScenePlay {
  protected:
    // The fixture level under its own name, as the map would enter it.
    void AddFixtureLevel(const std::string& name) {
        engine::TiledMap map;
        std::string mapDir;
        ASSERT_TRUE(
            engine::ReadTiledMap("tests/fixtures/levels/" + name + ".tmj", map, mapDir, error))
            << error;
        rt.scenes().AddLevel(name, std::move(map), "");
    }
    GameSaveData::GameData& Slot() { return *GameManager::Instance->gameData->gameData; }
};

TEST_F(InterstitialPlay, AFirstEntryPlaysTheLevelsSceneOnceThenTheLevelRuns) {
    struct Row {
        const char* level;
        const char* scene;
        bool demo;
        bool playedBefore;
        bool shown;
    } rows[] = {
        {"beach_entry", "beach", false, false, true},
        {"city_entry", "City Zone", false, false, true},
        {"beach_entry", "beach", false, true, false},
        {"city_entry", "City Zone", true, false, false},
    };
    ASSERT_TRUE(rt.scenes().LoadSceneNow("Title Screen", error)) << error;
    rt.Run(3);
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.level) + (row.demo ? " in the demo" : "") +
                     (row.playedBefore ? " played before" : ""));
        AddFixtureLevel(row.level);
        GameManager& gm = *GameManager::Instance;
        gm.demo = row.demo;
        // Names left by earlier rows would spoil later ones: row two leaves "City Zone" in the
        // slot, and the demo row for the same scene expects it to be absent at the end.
        Slot().interstitals.Clear();
        if (row.playedBefore) Slot().interstitals.Add(row.scene);
        std::vector<std::string> scenes;
        // Registered before EnterLevel so that the level's own first load is in the list too.
        const int listener = rt.scenes().AddSceneLoadedListener(
            [&](const engine::Scene& s) { scenes.push_back(s.name); });
        gm.EnterLevel(row.level, true);
        bool namedOnLoad = false;
        ASSERT_TRUE(RunUntil(
            [&] {
                // Polled only while the scene is current, so a name added after the level has come
                // back does not count.
                if (Scene() == row.scene && !namedOnLoad)
                    namedOnLoad = Slot().interstitals.Contains(row.scene);
                // The level's name alone is not enough: in a shown row the level is already loaded
                // once before its scene. Waiting for the walking hero picks out the entry that is
                // really played.
                return Scene() == row.level && !gm.levelTransitioning && Player::Instance &&
                       LevelData::Instance && gm.gameplayLevel && Player::Instance->state == "walk";
            },
            60 * 40))
            << Scene();
        rt.scenes().RemoveSceneLoadedListener(listener);
        // The level comes first here as well: it loads, gives way to the scene, and is loaded
        // again afterwards.
        const std::vector<std::string> shown = {row.level, row.scene, row.level};
        const std::vector<std::string> straight = {row.level};
        EXPECT_EQ(scenes, row.shown ? shown : straight);
        if (row.shown) {
            EXPECT_TRUE(namedOnLoad) << "the name is in the slot once its scene loads";
        }
        // Holds for the played-before row because the name was put in by hand, and for the shown
        // rows because the entry added it. The demo row must leave the slot without it.
        EXPECT_EQ(Slot().interstitals.Contains(row.scene), !row.demo);
        // The level runs: the hero walks on.
        const float x = Player::Instance->transform().position().x;
        rt.Run(30);
        EXPECT_GT(Player::Instance->transform().position().x, x);
        gm.demo = false;
    }
    for (const auto& line : log.lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

}  // namespace
