#include "frontend/level_list.h"

#include "core/manager/game_manager.h"
#include "core/save/game_save_data.h"

void LevelList::Awake() {
    Instance = this;
}

void LevelList::SaveGame() {
    GameManager* gm = GameManager::Instance.get();
    if (gm && gm->gameData) gm->gameData->SaveGame();
}
