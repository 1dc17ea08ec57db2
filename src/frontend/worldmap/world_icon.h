#pragma once
// The world icons of the map's overview: placed on a circle, each wobbling gently, hovered and
// pressed to enter its world, and exploding open when its world unlocks.
#include <memory>
#include <vector>

#include "core/input/pointer_steps.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/time/routine.h"

namespace engine {
class AnimationClip;
class Animator;
class SpriteRenderer;
}  // namespace engine

class GameCursor;
class GameManager;
class InputManager;
class LevelInfoBar;
class PlayerInputs;
class World;
class WorldMapController;

class WorldIconPlacer : public engine::Component {
  public:
    static inline engine::Ref<WorldIconPlacer> Instance;

    float radius = 1.8f;
    int32_t worlds = 7;
    float initialDeg = 0;
    engine::Vector2 centerPt;
    std::vector<engine::Ref<engine::GameObject>> worldIcons;
    float angleSpacing = 0;

    void Awake() override;
};

class WorldIcon : public engine::Component, public PointerTarget {
  public:
    engine::Ref<World> world;
    std::shared_ptr<engine::AnimationClip> lockedClip;
    std::shared_ptr<engine::AnimationClip> unlockedClip;
    engine::Ref<engine::GameObject> addObjectToIcon;  // template
    bool addedParticle = false;
    engine::Ref<engine::GameObject> unlockParticleA;          // template
    engine::Ref<engine::GameObject> unlockParticleB;          // template
    engine::Ref<engine::GameObject> unlockParticleExplosion;  // template
    float maxAmp = 0.025f;
    float minAmp = 0.1f;
    float maxFrq = 3;
    float minFrq = 1;
    float selectRadius = 0.5f;
    bool changeCursor = true;
    bool unlocked = false;
    bool selected = false;
    int32_t audioSlot = -1;
    engine::Vector2 initial;
    engine::Vector2 waver;
    float xAmp = 0;
    float xFrq = 0;
    float yAmp = 0;
    float yFrq = 0;
    engine::Ref<engine::SpriteRenderer> newContentFlag;
    engine::Vector2 smoothToLoc;
    engine::Ref<GameCursor> cursor;
    engine::Ref<LevelInfoBar> levelInfoBar;
    PlayerInputs* playerInputs = nullptr;  // owned by the input manager
    engine::Ref<InputManager> im;
    engine::Ref<WorldMapController> wmc;
    engine::Ref<engine::Animator> anim;
    engine::Ref<GameManager> gm;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    // The D-pad steps the pointer onto an open world's icon outside the worlds.
    bool PointerTargetReady() const override;
    engine::Vector2 PointerTargetPoint() const override;
    bool PointerTargetHas(engine::Vector2 pointer) const override;

    void Unlock(bool firstTime);
    void Relock();
    void AddGOToIcon();
    void HideNewContentFlag();
    engine::Routine WorldUnlock();

  private:
    void Play(const std::shared_ptr<engine::AnimationClip>& clip);
};
