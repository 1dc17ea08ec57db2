#pragma once
// A floating balloon, standing in a level or placed by the balloon tool. It rises very slowly
// until a living hero without a balloon touches its grab box; then the riding balloon is made in
// its place, the hero hangs from it, and the floating one is gone.
#include <memory>

#include "engine/math/vector.h"
#include "engine/object/object.h"
#include "player/movement/controller_2d.h"

namespace engine {
class AnimationClip;
class Animator;
class AudioClip;
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

class GameManager;
class Player;

class BalloonNotGrabbed : public Controller2D {
  public:
    using Clip = std::shared_ptr<engine::AnimationClip>;
    using Sound = std::shared_ptr<engine::AudioClip>;

    engine::Vector2 velocity;
    float floatSpeed = 3;
    Sound grabSound, pokeSound;
    engine::Ref<engine::GameObject> balloon;  // the riding balloon's template
    Clip balloonSwing;
    engine::Ref<engine::BoxCollider2D> grabCollider;
    engine::Ref<GameManager> gm;
    engine::Ref<Player> player;
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::BoxCollider2D> boxCollider2D;

    BalloonNotGrabbed() = default;
    BalloonNotGrabbed(const BalloonNotGrabbed&) = default;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& col) override;
    void OnTriggerStay2D(engine::Collider2D& col) override;

    void TryGrab(engine::Collider2D& col);

  private:
    bool grabbed_ = false;
};
