#pragma once
// The states a boss fight shares, run on the boss's own `state` at the end of its state routine:
// the ship intro of the encounter level (hops on the spot, then a run or endless leaps out of
// the picture), the fight intro of the boss scene (the boss drops in, the hero falls in after
// it, the boss waits until the hero walks) and the defeat (knocked up, a bounce, dizzy, then the
// defeat cutscene, at the latest 5.5 s after the defeat began).
#include <memory>
#include <string>

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Animator;
class AnimationClip;
class AudioClip;
class GameObject;
}  // namespace engine

class BreakableObject;
class CameraMan;
class Enemy;
class GameManager;
class Player;

class BossSceneBehavior : public engine::Component {
  public:
    using Clip = std::shared_ptr<engine::AnimationClip>;
    using Sound = std::shared_ptr<engine::AudioClip>;

    Clip defeated, defeated2, crouch, jump, stand, lookAround, land, landBigDrop, run;
    bool noRunShipExit = false;
    Sound landSound;
    engine::Ref<engine::GameObject> dizzyParticle;
    engine::Ref<engine::GameObject> breakParticle;
    std::string defeatedBossCutscene = "Boss1Defeat";
    Sound bossDefeatMusic;
    bool shipIntroMode = false;
    float timer = 2;
    float normalgravity = 0;
    float speed = 1.75f;
    int introJumps = 2;
    engine::Ref<Enemy> e;
    engine::Ref<engine::Animator> anim;
    engine::Ref<Player> player;
    engine::Ref<GameManager> gm;
    engine::Ref<CameraMan> cameraMan;
    bool startDefeat = false;
    float defeatTimer = 5.5f;
    bool startedCutsceneLoad = false;

    BossSceneBehavior() = default;
    BossSceneBehavior(const BossSceneBehavior&) = default;

    void Start() override;

    // Called once at the end of each run of the boss's state routine.
    void BossBehavior();
    void BreakBlock(BreakableObject* bo);
    void BreakAllPlacedBlocks();
    // Frame events of the boss's clips.
    void EnterDefeated();
    void PreFightSetup();
    void Jump();
    // Asks for the defeat cutscene once.
    void LoadCuscene();

  private:
    void TakeRefs();
    bool Landed() const;
    // The hero cheers while he stands.
    void CheerIfLanded();
};
