#pragma once
// A level node of the world map: one level of the game, with its best saved results merged in,
// its dot (locked, open, completed) and the road drawn from the previous node of its world.
#include <cstdint>
#include <memory>
#include <string>

#include "core/links/level_links.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class LineRenderer;
class Sprite;
class SpriteRenderer;
}  // namespace engine

class GameManager;
class LevelCursorInteract;
struct LevelProgress;
class World;

class Level : public engine::Component, public LevelPoint {
  public:
    std::string levelScene;  // a scene name that, when set, replaces levelFileName
    std::string levelName;
    std::string levelFileName;
    std::string localizedLevelName;
    int32_t totalCoins = -1;
    int32_t coins = 0;
    bool bigCoin = false;
    bool completed = false;
    bool unlocked = false;
    bool debug = false;
    bool bossLevel = false;
    int32_t worldLevelIndex = 0;
    engine::Ref<World> worldRef;
    std::shared_ptr<engine::Sprite> lockedSprite;
    std::shared_ptr<engine::Sprite> notcompletedSprite;
    std::shared_ptr<engine::Sprite> completedSprite;
    engine::Ref<engine::LineRenderer> mapLine;
    bool darwingLine = false;
    float lineTime = 1.25f;
    float limeTimer = 0;
    int32_t audioSlot = -1;
    engine::Ref<LevelCursorInteract> levelInteract;
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Ref<GameManager> gm;

    void Awake() override;
    void Start() override;
    void Update() override;

    void CheckSaveDataForLevel() override;
    void UploadToGameData() override;
    void SaveLevel();
    void SetLevelDotSprite();
    void AddCursorInteract();
    void Unlock();
    void DrawRoads();
    void CreateRoad(bool alreadyUnlocked);
    void DrawLineToThisLevel();

    // What a finished level hands over (LevelResults), and its world and the bar updated.
    void SetResult(int totalCoins, int coins, bool completed, bool bigCoin) override;
    void ShowOnWorldMap() override;

    // The saved record merged into a node's values: larger counts, flags or-ed.
    static void Merge(const LevelProgress& saved, Level& node);
};
