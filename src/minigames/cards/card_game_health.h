#pragma once
// The card game's lives: a centred row of hearts, three at the start of a game and at most
// `maxHearts`. Hearts from `health` on are empty (lost earlier in this game), so a gain refills
// the first empty one before it adds a heart. Losing the last calls the manager's LooseGame.
#include <memory>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AnimationClip;
class Animator;
class AudioClip;
}  // namespace engine

class CardGameManager;
class GameCamera;
class GameManager;

class CardGameHealth : public engine::Component {
  public:
    std::shared_ptr<engine::AnimationClip> full;
    std::shared_ptr<engine::AnimationClip> empty;
    std::shared_ptr<engine::AnimationClip> healthHurt;
    std::shared_ptr<engine::AnimationClip> newHeart;
    std::shared_ptr<engine::AudioClip> gainHealthSound;
    int gainHealthSoundSlot = 4;
    int health = 0;
    int initalHealth = 3;
    int maxHearts = 9;
    engine::Vector2 normalPos{0, -2.9375f};
    bool DebugGainHealth = false;
    bool DebugLooseHealth = false;
    float heartSpacing = 0.5f;
    std::vector<engine::Ref<engine::Animator>> hearts;
    engine::Ref<GameCamera> gameCamera;
    engine::Ref<GameManager> gm;
    engine::Ref<CardGameManager> cgm;

    void Start() override;
    void Update() override;

    void MakeHeart(bool initalHealth);
    void GainHealth();
    void LooseHealth();
    void ResetGameHealth();
    void HideHearts();
    void ShowHearts();
    engine::Routine CamShake();

  private:
    void Replay(engine::Animator* heart, const std::shared_ptr<engine::AnimationClip>& clip);
};
