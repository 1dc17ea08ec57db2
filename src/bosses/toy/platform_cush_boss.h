#pragma once
// An elevator of the toy-factory fight that can crush the boss. While the boss holds it up, the
// hero stepping onto it sets off the crush: it shakes, slams down flattening the boss, breaks
// every placed block, pauses and rises again, broken for good (its button stays dead). The boss
// then springs back into shape and loses a hit.
#include <memory>
#include <string>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/layers.h"
#include "engine/object/object.h"

namespace engine {
class AnimationClip;
class Animator;
class BoxCollider2D;
class GameObject;
}  // namespace engine

class BossToy;
class Controller2D;
class GameCamera;
class Player;
class RaisableWall;

class PlatformCushBoss : public engine::Component {
  public:
    using Clip = std::shared_ptr<engine::AnimationClip>;

    engine::Ref<BossToy> boss;
    Clip brokenButton, brokenElevator;
    engine::Ref<engine::GameObject> brokenButtonParticle;
    bool broken = false;
    bool crushStarted = false;
    std::string stage;
    float timer = 0;
    float shakeTime = 0.4f;
    float crushTime = 0.35f;
    float pauseTime = 1.5f;
    float releasTime = 2;
    float shakeDir = 1.0f / 32;
    engine::LayerMask playerLayer;
    engine::Vector2 up{0, 1.75f};
    engine::Vector2 down{0, 0.75f};
    engine::Vector2 top{0, 2.25f};
    engine::Vector2 bossCrushPos;
    engine::Ref<engine::Animator> elevatorAnimator;
    engine::Ref<engine::Animator> buttonAnim;
    engine::Ref<Player> player;
    engine::Ref<RaisableWall> raiseWall;
    engine::Ref<Controller2D> controller;
    engine::Ref<GameCamera> cam;
    engine::Ref<engine::BoxCollider2D> boxCollider2D;

    PlatformCushBoss() = default;
    PlatformCushBoss(const PlatformCushBoss&) = default;

    void Start() override;
    void Update() override;

  private:
    bool HeroOnTop();
    void StartCrush();
    // Moves the elevator by (dx, 0).
    void Nudge(float dx);
};
