#pragma once
// The small figure that walks a world's path node by node: a press on a node sets its goal, and
// it walks one road at a time, landing exactly on each node, turning about on a road when the
// goal lies behind it.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AnimationClip;
class Animator;
class AudioClip;
class SpriteRenderer;
}  // namespace engine

class GameManager;
class LevelUnlocker;
class MinigameWindow;
class PlayerInputs;
class WorldMapController;

class MapMouse : public engine::Component {
  public:
    static inline engine::Ref<MapMouse> Instance;

    std::shared_ptr<engine::AnimationClip> stand;
    std::shared_ptr<engine::AnimationClip> ganbare;
    std::shared_ptr<engine::AnimationClip> walk;
    float speed = 0;
    int32_t currentLevel = 0;
    int32_t nextOnPath = 0;
    int32_t goalLevel = 0;
    float percentBetweenWaypoints = 0;
    bool walking = false;
    bool ganbareMode = false;
    std::shared_ptr<engine::AudioClip> mapFootstep;
    int32_t footstepSlot = 3;
    bool shipDefeated = false;
    bool worldSetupComplete = false;
    std::vector<engine::Vector2> levelPoints;
    bool enteringLevel = false;
    bool levelArriveSoundPlayed = false;
    engine::Ref<WorldMapController> wmc;
    engine::Ref<LevelUnlocker> levelUnlocker;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Ref<GameManager> gm;
    engine::Ref<MinigameWindow> minigameWindow;
    PlayerInputs* playerInputs = nullptr;  // owned by the input manager

    void Awake() override;
    void Start() override;
    void Update() override;

    void SetupWorld(int startingLevelIndex);
    void SetAtLevel(int levelIndex);
    void GoTo(int levelIndex, bool shipDefeat);
    virtual engine::Vector2 CalculateMovement();
    void PlayFootstep();
    void PlayAnimation(const std::shared_ptr<engine::AnimationClip>& clip);
    int GetCurrentLevelIndex() const { return currentLevel; }
    void NoWorld();
    void EnterLevelCheck();
    void MoveWithController();

    // The signed angle of a vector in degrees from straight up, negative when it points left.
    static float SignedAngle(engine::Vector2 v);

  private:
    bool Blocked() const;
    engine::Vector2 Position() const;
    void StandAt(engine::Vector2 point);
};
