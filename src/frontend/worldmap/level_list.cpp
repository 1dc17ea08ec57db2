/*
 * Keeps the map's levels by file name and its worlds in a list, takes up the result of a finished
 * level when the map starts, and writes the save. Start looks levels and worlds up by name, so
 * they have to be registered before it runs. It handles the result first, then enters the current
 * world or, failing that, shows one fixed world's figures in the bar. A first completion is handed
 * to LevelUnlocker through flagForUnlock and saved by its sequences; a repeated one is saved at
 * once.
 */
#include "frontend/worldmap/level_list.h"

#include <algorithm>
#include <memory>

#include "core/flow/level_results.h"
#include "core/manager/game_manager.h"
#include "core/save/game_save_data.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "frontend/worldmap/level.h"
#include "frontend/worldmap/level_info_bar.h"
#include "frontend/worldmap/level_unlocker.h"
#include "frontend/worldmap/map_mouse.h"
#include "frontend/worldmap/world.h"
#include "frontend/worldmap/world_map_controller.h"

using engine::Log;

namespace {

constexpr const char* kOverviewWorld = "Grassy Zone";

std::string ParentName(const Level& level) {
    engine::Transform* parent = level.transform().parent();
    return parent ? parent->gameObject().name : std::string();
}

}  // namespace

void LevelList::Awake() {
    if (Instance && Instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
}

void LevelList::Start() {
    gm = GameManager::Instance;
    levelInfoBar = LevelInfoBar::Instance;
    // Comes before a world is entered or its figures are gathered, so the result brought back from
    // the level is dealt with first.
    SaveLevelCompleted();
    GameManager* g = gm.get();
    if (g && !g->currentWorld.empty()) {
        World* world = GetWorldByName(g->currentWorld);
        WorldMapController* wmc = WorldMapController::Instance.get();
        if (!world) {
            Log::Error("current world \"" + g->currentWorld + "\" is not on the map");
            // With the name cleared, the map goes on as if no world had been current and falls
            // through to the overview world below.
            g->currentWorld.clear();
        } else if (wmc) {
            wmc->EnterWorld(world, true);
            if (MapMouse* mouse = MapMouse::Instance.get()) mouse->SetupWorld(g->currentLevelIndex);
            return;
        }
    }
    if (World* grassy = GetWorldByName(kOverviewWorld)) {
        grassy->GatherWorldData();
        if (LevelInfoBar* bar = levelInfoBar.get()) bar->ShowWorldData(*grassy);
    }
}

// The first level registered under a file name keeps the entry, and a later one is only logged. An
// entry whose level no longer exists counts as free and is overwritten.
void LevelList::AddToLevelList(Level& level) {
    auto it = levels.find(level.levelFileName);
    if (it != levels.end() && it->second) {
        Level& first = *it->second;
        Log::Error("duplicate level A: " + level.levelFileName + " - " + level.levelName + " - " +
                   ParentName(level));
        Log::Error("duplicate level B: " + first.levelFileName + " - " + first.levelName + " - " +
                   ParentName(first));
        return;
    }
    levels[level.levelFileName] = &level;
}

void LevelList::AddToWorldList(World& world) {
    for (const auto& w : worlds)
        if (w.get() == &world) {
            Log::Info("world: " + world.worldName + " already in list");
            return;
        }
    worlds.emplace_back(&world);
}

World* LevelList::GetWorldByName(const std::string& name) const {
    for (const auto& w : worlds)
        if (w && w->worldName == name) return w.get();
    return nullptr;
}

Level* LevelList::GetLevel(const std::string& fileName) const {
    auto it = levels.find(fileName);
    return it == levels.end() ? nullptr : it->second.get();
}

void LevelList::SaveLevelCompleted() {
    GameManager* g = gm ? gm.get() : GameManager::Instance.get();
    levelResults = g ? g->levelResults : engine::Ref<LevelResults>();
    LevelResults* results = levelResults.get();
    if (!results || !results->flagForSave) return;
    Log::Info(results->levelFileName + "completed");
    Level* node = GetLevel(results->levelFileName);
    if (!node) {
        KeepResultWithoutNode(*results);
        return;
    }
    // Has to be read before SaveLevelCompleteData stores the completion, because only a level
    // finished for the first time may open the next one.
    bool firstCompletion = !node->completed;
    Log::Info(std::string("should unlock next level: ") + (firstCompletion ? "True" : "False"));
    results->SaveLevelCompleteData(*node, true);
    LevelUnlocker* unlocker = LevelUnlocker::Instance.get();
    if (firstCompletion && unlocker) {
        unlocker->flagForUnlock = true;
    } else {
        SaveWorldsCompleted();
        Log::Info("save without unlock");
    }
}

void LevelList::KeepResultWithoutNode(LevelResults& results) {
    Log::Error("finished level \"" + results.levelFileName +
               "\" has no node on the world map; its result is saved as it is");
    results.flagForSave = false;
    GameManager* g = gm.get();
    GameSaveData* data = g ? g->gameData.get() : nullptr;
    if (!data) return;
    // Works on a copy of the saved record, so values the result does not carry survive and the
    // stored one stays untouched until UpdateSavedLevelData.
    auto record = std::make_shared<LevelProgress>();
    if (std::shared_ptr<LevelProgress> saved = data->GetLevelProgress(results.levelFileName))
        *record = *saved;
    record->fileName = results.levelFileName;
    // A worse run never lowers the record: 12 coins saved and 9 found now stay 12, and a negative
    // count is taken as 0.
    record->coins = std::max(record->coins, std::max(0, results.cointsFound));
    record->totalCoins = std::max(record->totalCoins, results.totalCoins);
    record->bigCoin = record->bigCoin || results.bigCoin;
    record->completed = true;
    record->unlocked = true;
    data->UpdateSavedLevelData(std::move(record));
    SaveWorldsCompleted();
}

void LevelList::SaveGame() {
    SaveWorldsCompleted();
}

void LevelList::SaveWorldsCompleted() {
    GameManager* g = gm ? gm.get() : GameManager::Instance.get();
    GameSaveData* data = g ? g->gameData.get() : nullptr;
    if (!data) return;
    float sum = 0;
    int n = 0;
    // A world without levels yet has nothing to complete: counted, it would hold the game's
    // figure below the one the map shows for the worlds there are to play.
    for (const auto& w : worlds)
        if (w && !w->levels.empty()) {
            sum += w->percentComplete;
            ++n;
        }
    // The plain mean over worlds with levels: 50 and 100 beside an empty world give 75, not 50.
    // Without such a world the figure is 0 instead of a division by zero.
    data->UpdateGamePercent(n > 0 ? sum / static_cast<float>(n) : 0.0f);
    data->SaveGame();
    Log::Info("game save complete");
}
