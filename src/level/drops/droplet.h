#pragma once
// Falling liquid: the drip spawner hanging in a ceiling, the drop it releases (also what the
// drop tool places) and the small splash drops a landing throws to either side. A landing
// drop freezes the enemy it hit (ice: any, water: those that freeze with water) or leaves a
// ground cover on each surface of the three grid columns round its landing point.
#include <memory>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/layers.h"
#include "engine/object/object.h"

namespace engine {
class AudioClip;
class BoxCollider2D;
}  // namespace engine

class GameManager;

class DripSpawner : public engine::Component {
  public:
    using Sound = std::shared_ptr<engine::AudioClip>;

    engine::Ref<engine::GameObject> drip;
    float rate = 3;
    engine::Vector2 extendBounds;
    Sound spawnSound;
    bool creditsMode = false;
    engine::Bounds spriteBounds;
    engine::Vector2 boundsCenter;
    bool active = false;
    float timer = 0;
    engine::Ref<GameManager> gm;

    DripSpawner() = default;
    DripSpawner(const DripSpawner&) = default;

    void Start() override;
    void Update() override;
};

class Droplet : public engine::Component {
  public:
    using Sound = std::shared_ptr<engine::AudioClip>;

    engine::LayerMask collisionMask;
    engine::Ref<engine::GameObject> dropletSplash;
    engine::Ref<engine::GameObject> dropChild;
    engine::Ref<engine::GameObject> visualOnlySplash;
    Sound spawnSound;
    bool ice = false;
    bool water = false;
    float life = 4;
    float skinWidth = 0.03125f;
    engine::Ref<engine::GameObject> hitObj;
    float gravity = 1;
    engine::Vector2 velocity{0, -0.5f};
    engine::Ref<engine::BoxCollider2D> boxCollider2D;
    engine::Ref<GameManager> gm;

    Droplet() = default;
    Droplet(const Droplet&) = default;

    void Start() override;
    void Update() override;

    void Move(engine::Vector2 moveAmount);
    void CheckForCollision(engine::Vector2& moveAmount);
    void Splash();
    void RayCheckSideDistances();
    void CreateVisualSplash();
    void CreateGroundCoating(engine::Vector2 point, engine::GameObject* hit);

  private:
    float Grid() const;
};

class DropletChild : public engine::Component {
  public:
    float bounceHeight = 0.5f;
    float gravity = 0;
    engine::Vector2 velocity;
    engine::Vector2 startPos;
    float jumpDir = 1;
    bool jumping = true;
    engine::Vector2 jumpDestination;
    engine::Ref<GameManager> gm;

    DropletChild() = default;
    DropletChild(const DropletChild&) = default;

    void Start() override;
    void LateUpdate() override;
    void StartJump();
};
