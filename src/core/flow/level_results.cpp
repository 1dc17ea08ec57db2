/*
 * Holds a finished level's result until a LevelPoint takes it, with flagForSave telling whether
 * one is waiting.
 */
#include "core/flow/level_results.h"

#include "core/links/level_links.h"

void LevelResults::LevelCompleteData(int totalCoins_, int cointsFound_, bool bigCoin_) {
    totalCoins = totalCoins_;
    cointsFound = cointsFound_;
    bigCoin = bigCoin_;
    flagForSave = true;
}

void LevelResults::SaveLevelCompleteData(LevelPoint& level, bool worldMap) {
    flagForSave = false;
    // The point receives the result before its save check and upload are called.
    level.SetResult(totalCoins, cointsFound, true, bigCoin);
    level.CheckSaveDataForLevel();
    level.UploadToGameData();
    if (worldMap) level.ShowOnWorldMap();
}
