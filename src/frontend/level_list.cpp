/*
 * Averages the worlds' completions into the game's percentage and writes the save, doing nothing
 * without save data.
 */
#include "frontend/level_list.h"

#include "core/manager/game_manager.h"
#include "core/save/game_save_data.h"
#include "engine/platform/log.h"

void LevelList::Awake() {
    Instance = this;
}

void LevelList::SaveGame() {
    GameManager* gm = GameManager::Instance.get();
    GameSaveData* data = gm ? gm->gameData.get() : nullptr;
    if (!data) return;
    float sum = 0;
    for (float percent : worldPercents) sum += percent;
    // An empty list counts as 0 instead of dividing by zero; 0.5 and 1 give 0.75.
    data->UpdateGamePercent(worldPercents.empty() ? 0 : sum / static_cast<float>(worldPercents.size()));
    data->SaveGame();
    engine::Log::Info("game save complete");
}
