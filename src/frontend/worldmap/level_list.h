#pragma once
// The world map's level registry (present only on the map): its level nodes by scene name and
// its worlds. At the map's start it stores the result of a level just finished and enters the
// world that was current; it writes the save file with the game's completion.
#include <map>
#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"

class GameManager;
class Level;
class LevelInfoBar;
class LevelResults;
class World;

class LevelList : public engine::Component {
  public:
    static inline engine::Ref<LevelList> Instance;

    std::map<std::string, engine::Ref<Level>> levels;
    std::vector<engine::Ref<World>> worlds;  // each once, in registration order
    engine::Ref<LevelResults> levelResults;
    engine::Ref<LevelInfoBar> levelInfoBar;
    engine::Ref<GameManager> gm;

    void Awake() override;
    void Start() override;

    void AddToLevelList(Level& level);
    void AddToWorldList(World& world);
    World* GetWorldByName(const std::string& name) const;
    Level* GetLevel(const std::string& fileName) const;
    void SaveLevelCompleted();
    void SaveGame();
    void SaveWorldsCompleted();

  private:
    // A finished level that has no node on this map: its result goes into the slot as it is.
    void KeepResultWithoutNode(LevelResults& results);
};
