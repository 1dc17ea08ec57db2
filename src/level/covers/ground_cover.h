#pragma once
// One-cell liquid coatings on top of a block or slope: placed in a level as a child of their
// block or left by a landing drop. At start a cover fits itself to the grid and the surface,
// picks the art for the slope and draws over its block; after every frame near the view it asks
// whether the hero stands on it (also when he overhangs a cliff edge next to it). Honey slows
// him, ice and tar make him slide; water washes covers away.
#include <memory>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/layers.h"
#include "engine/object/object.h"
#include "engine/physics/raycast_hit_2d.h"

namespace engine {
class Animator;
class AnimationClip;
class AudioClip;
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

class AudioManager;
class GameManager;
class Player;

class DropletGroundCover : public engine::Component {
  public:
    using Clip = std::shared_ptr<engine::AnimationClip>;

    engine::LayerMask collisionMask;
    engine::Ref<engine::GameObject> parent;
    engine::LayerMask playerCollisionMask;
    Clip flat, angle18, angle27, angle45;
    float anglePlusOrMinus = 3;
    float slopeAngle = 0;
    float slopeDir = 0;
    float pixelsOffset = 4;
    float appearDelay = 0;
    engine::Ref<GameManager> gm;
    engine::Ref<engine::BoxCollider2D> parentCollider;
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Ref<engine::Animator> anim;
    engine::Ref<Player> player;
    bool playerOnSurface = false;

    DropletGroundCover() = default;
    DropletGroundCover(const DropletGroundCover&) = default;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    virtual void PlayerOnSurface();
    virtual void WashAway();
    void SetAppearDelay(float delay) { appearDelay = delay; }

    float Grid() const;

  protected:
    void PositionOnGrid();
    void SnapToGridInsideObject();
    engine::Vector3 SnapToGridParent(engine::Vector3 p) const;
    void RayCheck(int depth = 0);
    void RayCheckSlopes();
    void ChooseArt();
    void PlayerOnCheck();
    void PlayerHitWithRayCheck(const engine::RaycastHit2D& hit);
    void AddEdgeRaysIfCliffEdge();
};

class IceGroundCover : public DropletGroundCover {
  public:
    void PlayerOnSurface() override;
};

class TarGroundCover : public DropletGroundCover {
  public:
    void PlayerOnSurface() override;
};

class HoneyGroundCover : public DropletGroundCover {
  public:
    using Sound = std::shared_ptr<engine::AudioClip>;

    engine::Ref<engine::GameObject> honeyDroplet;
    float rate = 0.35f;
    float chance = 1;
    float timer = 0;
    Sound honeyWalkA, honeyWalkB;
    engine::Ref<AudioManager> am;
    bool isOn = false;

    HoneyGroundCover() = default;
    HoneyGroundCover(const HoneyGroundCover&) = default;

    void Start() override;
    void LateUpdate() override;
    void PlayerOnSurface() override;
    void WashAway() override;
    // Disabled or destroyed (with its block) while slowing the hero, the cover lets him go.
    void OnDisable() override;
    void OnDestroy() override;
    void RemoveSlowEffect();
};
