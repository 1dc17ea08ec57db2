#pragma once
// The current level's scene name and the pending result of a finished level, kept on the game
// manager's object until the world map stores it.
#include <cstdint>
#include <string>

#include "engine/object/component.h"

class LevelResults : public engine::Component {
  public:
    bool flagForSave = false;
    std::string levelFileName;
    int32_t totalCoins = 0;
    int32_t cointsFound = 0;
    bool bigCoin = false;
};
