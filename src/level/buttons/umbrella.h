#pragma once
// A slowly falling umbrella, placed by the umbrella tool or standing in a level. It wakes when
// it comes near the camera's view, falls at a capped speed, and a jumping hero who touches it
// catches it: he floats down under it and the umbrella's object lives on as the button that
// lets him go.
#include <memory>

#include "engine/math/vector.h"
#include "engine/object/object.h"
#include "player/movement/controller_2d.h"

namespace engine {
class Animator;
class AudioClip;
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

class GameManager;
class Player;

class Umbrella : public Controller2D {
  public:
    using Sound = std::shared_ptr<engine::AudioClip>;

    engine::Vector2 velocity;
    float gravity = 1;
    float maxFallSpeed = 1;
    Sound grabUmbrellaSound, releaseUmbrellaSound;
    float expandColliderVertically = 1;
    bool active = false;
    engine::Ref<GameManager> gm;
    engine::Ref<Player> player;
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::BoxCollider2D> boxCollider2D;

    Umbrella() = default;
    Umbrella(const Umbrella&) = default;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& col) override;
    void OnTriggerStay2D(engine::Collider2D& col) override;

    void TryGrab(engine::Collider2D& col);

  private:
    void GravityStep();
    bool grabbed_ = false;
};
