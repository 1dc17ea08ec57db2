#pragma once
// A sign the hero flips by walking past: it makes the spot the level's restart point, keeps
// the coins found so far, grants the second chance (the third too in the easier modes) and
// empties the tool stock. The flip spins from half-way and slows down until it stops.
#include <memory>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Animator;
class AnimationClip;
class AudioClip;
}  // namespace engine

class GameManager;
class Player;

class Checkpoint : public engine::Component {
  public:
    engine::Vector2 spawnPoint{-0.25f, 3};
    engine::Vector2 spawnWorldPoint;
    engine::Vector2 worldShift;
    std::shared_ptr<engine::AnimationClip> checkpointSpin;
    std::shared_ptr<engine::AudioClip> signFlipSound;
    bool activated = false;
    float spinSpeed = 4;
    float spinDecay = 3.5f;
    float minSpinSpeed = 0.2f;
    bool spinning = false;
    engine::Ref<engine::Animator> anim;
    engine::Ref<Player> player;
    engine::Ref<GameManager> gm;

    Checkpoint() = default;
    Checkpoint(const Checkpoint&) = default;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& col) override;

    void Activete();

  private:
    void PlayFlipSound();
};
