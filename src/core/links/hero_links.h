#pragma once
// What the hero needs of the objects around it that live in other parts of the game: enemies,
// ladders, the clickable buttons it adds to itself, the level's data, a rotating level and the
// scene flow. It sits in the core because the core's LevelData is one of those neighbours. Each neighbour implements the matching interface next to its own base class
// (for example `class Enemy : public Controller2D, public HeroEnemy`), and the hero finds it on
// an object with GetComponent<Interface>(), so the hero never depends on their code.
#include <functional>
#include <memory>
#include <string>

#include "engine/math/vector.h"
#include "engine/platform/hook.h"

namespace engine {
class AnimationClip;
class AudioClip;
class GameObject;
class Transform;
}  // namespace engine

// An enemy as the hero's contacts and stomps meet it.
class HeroEnemy {
  public:
    virtual ~HeroEnemy() = default;
    virtual bool HurtsPlayer() const = 0;
    virtual bool Squishable() const = 0;
    virtual bool DoesNotHurtPlayer() const = 0;
    virtual bool SquishTriggeredOnTouch() const = 0;
    virtual float AddedJumpOnVelocity() const = 0;
    virtual float AddedJumpOnXVelocity() const = 0;
    virtual engine::Vector2 SquishParticleOffset() const = 0;
    // 1 facing right, -1 left.
    virtual float Facing() const = 0;
    // The squashed death; `by` is what squishes it, or null.
    virtual void Squish(engine::Transform* by) = 0;
    virtual void SmashInto(float hitstop) = 0;
    virtual void SlopeSlideDeath() = 0;
};

// The ladder being climbed.
class HeroLadder {
  public:
    virtual ~HeroLadder() = default;
    virtual bool ReachedFloor(engine::Vector2 playerPos) = 0;
    virtual engine::Vector2 GetGoalFloorPos() = 0;
    virtual bool GoalFloorBlockedCheck() = 0;
    virtual void PlayerGetOnLadder() = 0;
    virtual void LeaveLadder() = 0;
};

// A clickable in-level button (the wrong-way button the hero shows).
class HeroButton {
  public:
    virtual ~HeroButton() = default;
    virtual bool Over() const = 0;
    virtual void HoverExit() = 0;
};

// The second-chance bubble the hero floats in.
class HeroBubble {
  public:
    virtual ~HeroBubble() = default;
    // `playAfter` 0 shows the bubble at once.
    virtual void SetUpBubble(std::shared_ptr<engine::AnimationClip> bubble,
                             engine::GameObject* bubblePop, float playAfter) = 0;
    // How long the bubble lasts, in seconds (a tutorial makes it last for good).
    virtual void SetTotalLife(float seconds) = 0;
};

// The current level's data.
class HeroLevel {
  public:
    virtual ~HeroLevel() = default;
    virtual bool NoWrongWay() const = 0;
    virtual std::shared_ptr<engine::AudioClip> SpecialWinMusic() const = 0;
};

// A level that rotates: its container that turns with the level.
class HeroRotatingLevel {
  public:
    virtual ~HeroRotatingLevel() = default;
    virtual engine::Transform* RotationContainer() const = 0;
};

// The scene flow's retry and exit. The game manager fills these in; a level run without it
// (the level runner, tests) puts its own in.
struct HeroSceneFlow {
    static inline engine::Hook<void(bool fadeOut)> RetryLevel{"scene flow: retry"};
    static inline engine::Hook<void(bool levelWon, const std::string& goToLevel, bool pixelateOut)>
        ExitLevel{"scene flow: exit"};
};
