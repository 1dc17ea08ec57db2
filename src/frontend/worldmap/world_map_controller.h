#pragma once
// The world map's two views: the overview of world icons and the inside of one world, seen
// through a mask whose alpha cut-off wipes it open (entering) or shut (leaving). Worlds not
// entered are parked 14 units from the centre, out of view.
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class SpriteMask;
}  // namespace engine

class GameManager;
class LevelInfoBar;
class LevelResults;
class World;

class WorldMapController : public engine::Component {
  public:
    static inline engine::Ref<WorldMapController> Instance;
    static constexpr float kParkRadius = 14;

    engine::Ref<engine::GameObject> modalMask;
    engine::Ref<engine::SpriteMask> mask;
    bool inWorld = false;
    bool transitioning = false;
    bool leavingWorld = false;
    engine::Ref<World> world;
    float transitionPercent = 1;
    float transitionTime = 1;
    float transitionDirection = 1;
    engine::Ref<LevelInfoBar> levelInfoBar;
    engine::Ref<LevelResults> levelResults;
    engine::Ref<GameManager> gm;

    void Awake() override;
    void Start() override;
    void Update() override;

    void EnterWorld(World* world, bool noTransition);
    void ExitWorld();

  private:
    void SetCutoff(float value);
    void EntryComplete();
    void ExitComplete();
};
