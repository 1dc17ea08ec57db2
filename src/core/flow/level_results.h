#pragma once
// The current level's scene name and the pending result of a finished level, kept on the game
// manager's object until the world map stores it into its level point and the save slot.
#include <cstdint>
#include <string>

#include "engine/object/component.h"

class LevelPoint;

class LevelResults : public engine::Component {
  public:
    bool flagForSave = false;
    std::string levelFileName;
    int32_t totalCoins = 0;
    int32_t cointsFound = 0;
    bool bigCoin = false;

    void LevelCompleteData(int totalCoins, int cointsFound, bool bigCoin);
    // Stores the pending result into the level point and the current save slot (the file is
    // written later by the world map); on the world map the point's world and the information
    // bar are updated too.
    void SaveLevelCompleteData(LevelPoint& level, bool worldMap);
    void DontCompleteLevel() { flagForSave = false; }
};
