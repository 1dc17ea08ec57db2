// A save played through the shipped world map in map order: each level comes back to the map
// won, as a level leaves for it (every level's own script wins it with its carrot, see
// PlayTest.EveryLevelsSolutionScriptWins), and the map's own sequences open the next level, the
// next world once a world is done, and the final world after the seven others. A save holding
// every carrot the levels carry buys all four minigames at the hub.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "core/flow/level_results.h"
#include "core/manager/game_manager.h"
#include "core/manager_fixture.h"
#include "core/save/game_save_data.h"
#include "engine/object/world.h"
#include "frontend/minigame_hub/minigame_hub.h"
#include "frontend/minigame_hub/minigame_window.h"
#include "frontend/worldmap/level.h"
#include "frontend/worldmap/level_list.h"
#include "frontend/worldmap/level_unlocker.h"
#include "frontend/worldmap/world.h"
#include "play/scene_play.h"

namespace {

class WorldProgressPlay : public ScenePlay {
  protected:
    bool MapAtRest() const {
        const GameManager* gm = GameManager::Instance.get();
        const LevelUnlocker* u = LevelUnlocker::Instance.get();
        return Scene() == "World Select" && gm && !gm->levelTransitioning && !gm->pause && u &&
               u->setup && !u->Busy() && !u->saveNotice && !u->armadaCutscene;
    }

    void OpenMap() {
        ASSERT_TRUE(rt.scenes().LoadSceneNow("World Select", error)) << error;
        // The pending result starts its sequences in the map's first frames.
        rt.Run(5);
        ASSERT_TRUE(RunUntil([&] { return MapAtRest(); }, 60 * 30)) << "the map never came to rest";
    }

    // The worlds in map order, by name (the objects are rebuilt with every load of the map).
    std::vector<std::string> WorldNames() const {
        std::vector<std::string> out;
        for (const auto& w : LevelUnlocker::Instance->worlds)
            if (w) out.push_back(w->worldName);
        return out;
    }
    static World& Named(const std::string& name) { return *LevelList::Instance->GetWorldByName(name); }

    // Level `index` of `world` won with every coin and its carrot, back on the map.
    void Win(const std::string& world, int index) {
        GameManager& gm = *GameManager::Instance;
        const Level& level = *Named(world).levels[static_cast<size_t>(index)];
        ASSERT_TRUE(level.unlocked) << level.levelFileName << " is not open";
        gm.currentWorld = world;
        gm.currentLevelIndex = index;
        gm.levelResults->levelFileName = level.levelFileName;
        gm.levelResults->LevelCompleteData(3, 3, true);
        OpenMap();
    }

    TempDataFolder data;  // a new save slot
};

TEST_F(WorldProgressPlay, WinningGrassyZonesLevelsInOrderOpensBeachZone) {
    OpenMap();
    ASSERT_TRUE(Named("Beach Zone").locked);
    const int count = static_cast<int>(Named("Grassy Zone").levels.size());
    ASSERT_GE(count, 12);
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(Named("Beach Zone").locked, i < count - 1)
            << "Beach Zone before Grassy Zone's level " << i + 1 << " of " << count << " is won";
        ASSERT_NO_FATAL_FAILURE(Win("Grassy Zone", i));
        EXPECT_TRUE(Named("Grassy Zone").levels[static_cast<size_t>(i)]->completed);
    }
    EXPECT_TRUE(Named("Grassy Zone").Completed());
    EXPECT_FALSE(Named("Beach Zone").locked);
    EXPECT_TRUE(Named("Beach Zone").levels[0]->unlocked);
    EXPECT_TRUE(Named("City Zone").locked);
}

// Every world opens in turn: none before the one ahead of it is done, each once it is.
TEST_F(WorldProgressPlay, AFreshSaveWinningTheLevelsInMapOrderOpensEveryWorldInTurn) {
    OpenMap();
    const std::vector<std::string> worlds = WorldNames();
    ASSERT_EQ(worlds.size(), 8u);
    ASSERT_EQ(worlds.back(), "Space Zone");
    for (size_t k = 0; k < worlds.size(); ++k) {
        SCOPED_TRACE(worlds[k]);
        ASSERT_FALSE(Named(worlds[k]).locked) << "not open once the worlds before it are done";
        for (size_t later = k + 1; later < worlds.size(); ++later)
            EXPECT_TRUE(Named(worlds[later]).locked) << worlds[later] << " is open too early";
        const int count = static_cast<int>(Named(worlds[k]).levels.size());
        for (int i = 0; i < count; ++i) ASSERT_NO_FATAL_FAILURE(Win(worlds[k], i));
        EXPECT_TRUE(Named(worlds[k]).Completed());
    }
    EXPECT_EQ(LevelUnlocker::Instance->GetTotalCompletedWorlds(), 8);
}

std::string LevelText(const std::string& name) {
    std::ifstream in(std::string(FZ_ASSETS_DIR) + "/levels/" + name + ".tmj");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The boss fight an encounter level leads into (its result is the one the map books), or "".
std::string FightOf(const std::string& level) {
    const nlohmann::json map = nlohmann::json::parse(LevelText(level));
    for (const auto& layer : map.value("layers", nlohmann::json::array()))
        for (const auto& o : layer.value("objects", nlohmann::json::array()))
            for (const auto& p : o.value("properties", nlohmann::json::array()))
                if (p.value("name", "") == "EncounterBoss.bossLevelName") return p.value("value", "");
    return "";
}

// The carrots of the shipped levels: each level on the map whose file holds one, or whose boss
// fight does.
int CarrotsTheLevelsHold(std::vector<std::string>& carrotLevels) {
    int n = 0;
    for (const auto& w : LevelList::Instance->worlds)
        for (const auto& l : w->levels) {
            const std::string fight = FightOf(l->levelFileName);
            const std::string& played = fight.empty() ? l->levelFileName : fight;
            if (LevelText(played).find("\"Prefabs/Big_Coin\"") == std::string::npos) continue;
            carrotLevels.push_back(l->levelFileName);
            ++n;
        }
    return n;
}

TEST_F(WorldProgressPlay, ASaveWithEveryCarrotTheLevelsHoldBuysAllFourMinigames) {
    OpenMap();
    std::vector<std::string> carrots;
    const int held = CarrotsTheLevelsHold(carrots);
    GameManager& gm = *GameManager::Instance;
    for (const std::string& file : carrots) {
        auto record = std::make_shared<LevelProgress>();
        record->fileName = file;
        record->levelName = file;
        record->unlocked = record->completed = record->bigCoin = true;
        gm.gameData->UpdateSavedLevelData(record);
    }
    OpenMap();
    MinigameSatellite* satellite = engine::World::Current().FindObjectOfType<MinigameSatellite>();
    ASSERT_NE(satellite, nullptr);
    satellite->Click();
    MinigameWindow* window = MinigameWindow::Instance.get();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->totalCarrots, held);
    ASSERT_TRUE(RunUntil([&] { return !window->windowAppearing; }, 300));
    for (const auto& c : window->games) {
        ASSERT_TRUE(c);
        ClickOn(*c);
        rt.Run(30);
        EXPECT_TRUE(c->unlocked) << "game " << c->gameNum << " not bought with " << held
                                 << " carrots in the levels";
    }
    EXPECT_GE(window->remainingCarrots, 0);
}

}  // namespace
