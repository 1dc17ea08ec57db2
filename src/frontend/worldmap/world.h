#pragma once
// A world of the map: its level nodes in path order (its children hold them and its
// decorations), the threshold at which it opens, and its completion as last computed.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Material;
}  // namespace engine

class GameManager;
class Level;
class LocalizedWorldText;
class WorldIcon;

// One node's share of a world's completion.
struct LevelShare {
    bool completed = false;
    int coins = 0;
    int totalCoins = 0;
    bool bigCoin = false;
};

// 0.6 x completed + 0.2 x coin ratio + 0.2 x carrots, each summed over the nodes and divided by
// their number. A node not completed adds nothing; a completed node without coins to find
// (a total of 0 or less) counts its coin ratio as 1, so the result is never NaN. An empty world
// is at 0.
float WorldPercent(const std::vector<LevelShare>& levels);

class World : public engine::Component {
  public:
    std::string worldName = "World Name";
    std::vector<engine::Ref<Level>> levels;
    std::shared_ptr<engine::Material> levelLineMaterial;
    std::shared_ptr<engine::Material> bossLineMaterial;
    int32_t unlockLevelCount = 0;
    bool locked = true;
    int32_t levelsUnlocked = 0;
    float percentComplete = 0;
    engine::Ref<WorldIcon> worldIcon;
    engine::Ref<LocalizedWorldText> localizedText;
    engine::Ref<GameManager> gm;

    void Awake() override;
    void Start() override;

    void GatherWorldData();
    void AssignWorldLevelIndexes();
    void HideAllInMask();
    void GetLocalizedLevelNames();
    void Unlock(bool firstTime);
    void HideShowLine(bool show);
    int CarrotsFound() const;
    // Every node completed; a world without nodes never is.
    bool Completed() const;
    // The localized name of the world ("" without its text file).
    std::string LocalizedName() const;
};
