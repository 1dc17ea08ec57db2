#pragma once
// The coin tracker of the level being played ("Level Coin Tracker"), made by the level's first
// LevelData and kept across retries: it counts the level's distinct coin positions, remembers
// which coins were collected when the last checkpoint was reached, and hands the coin result
// to the level results when the level is won.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"

class LevelCoin;

class LevelCoins : public engine::Component {
  public:
    static constexpr const char* kObjectName = "Level Coin Tracker";
    static inline engine::Ref<LevelCoins> Instance;

    int32_t totalCoins = 0;
    int32_t coinsAquired = 0;
    bool bigCoinAquired = false;
    // The coins (components implementing LevelCoin) registered in the current attempt.
    std::vector<engine::Ref<engine::Component>> coins;
    // Per coin position (world x, y): collected when the last checkpoint was reached.
    std::map<std::pair<float, float>, bool> coinsColleted;

    void Awake() override;
    void OnDestroy() override;

    // `coin` is a component that implements LevelCoin.
    void AddToCoinList(engine::Component& coin);
    bool AlreadyAquired(float coinPos_x, float coinPos_y, bool bigCoin);
    void AquireCoin(bool bigCoin);
    void CheckpointSaveAquiredCoins();
    void LeaveLevel(bool win);
    void SaveAndRemove();
    void GetAllCoins();
    void GetBigCoin() { bigCoinAquired = true; }
    void SaveLevelData();
    void ClearCoinList();
    void LevelComplete() {}
};
