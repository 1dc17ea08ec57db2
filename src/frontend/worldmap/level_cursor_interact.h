#pragma once
// The pointer on a level node: hovering shows the node in the information bar, a press walks
// the figure there, and a press while it stands there enters the level. The manager keeps the
// nodes under the pointer in the order they were hovered, so overlapping nodes hand the bar on.
#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"

class GameCursor;
class GameManager;
class InputManager;
class Level;
class LevelInfoBar;
class LevelUnlocker;
class MapMouse;
class PlayerInputs;
class WorldMapController;

class LevelCursorInteractManager : public engine::Component {
  public:
    static inline engine::Ref<LevelCursorInteractManager> Instance;

    std::vector<engine::Ref<Level>> selectedLevel;

    void Awake() override;
    void Add(Level& l);
    // True when no node is hovered any more; otherwise the bar shows the first one left.
    bool RemoveSelection(Level& l);
};

class LevelCursorInteract : public engine::Component {
  public:
    bool changeCursor = true;
    float selectRadius = 0.42f;
    bool selected = false;
    engine::Ref<Level> level;
    PlayerInputs* playerInputs = nullptr;  // owned by the input manager
    engine::Ref<InputManager> im;
    engine::Ref<WorldMapController> wmc;
    engine::Ref<GameCursor> cursor;
    engine::Ref<LevelInfoBar> levelInfoBar;
    engine::Ref<MapMouse> mapMouse;
    engine::Ref<GameManager> gm;
    engine::Ref<LevelCursorInteractManager> selectedLevelManager;
    engine::Ref<LevelUnlocker> levelUnlocker;

    void Start() override;
    void Update() override;

    void GoToLevel();
    void EnterLevel();
    void ShowSelectedLevel() {}

  private:
    void Cache();
};
