#pragma once
// A spring, standing in a level or placed by the player: whoever falls onto it is thrown up
// with a fixed force and forward in his facing direction. Two sensors tell it who stands on it:
// `springTrigger` looks for the hero above it, `springEnemyTrigger` for enemies. The clips show
// it idle, pressed down while someone stands on it, and launching (no launch while that plays).
#include <memory>

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Animator;
class AnimationClip;
class AudioClip;
}  // namespace engine

class Enemy;
class Player;
class Trigger;

class Spring : public engine::Component {
  public:
    using Clip = std::shared_ptr<engine::AnimationClip>;

    Clip springReady, springStandOn, spring;
    std::shared_ptr<engine::AudioClip> springSound;
    float springForce = 10;
    float springXForce = 1.92f;
    engine::Ref<Trigger> springTrigger;
    engine::Ref<Trigger> springEnemyTrigger;
    engine::Ref<engine::Animator> anim;
    engine::Ref<Player> player;
    engine::Ref<Enemy> enemy;

    Spring() = default;
    Spring(const Spring&) = default;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& col) override;
    void OnTriggerExit2D(engine::Collider2D& col) override;

    // The hero's launch speed for this spring (up, and forward for facing +1).
    engine::Vector2 HeroLaunchVelocity(const Player& hero) const;

  private:
    void LaunchHero(Player& hero);
    void LaunchEnemy(Enemy& e);
    bool Playing(const Clip& clip) const;
    void Play(const Clip& clip);
    void PlaySpringSound();
};
