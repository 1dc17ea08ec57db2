#pragma once
// A bouncy mushroom: the hero falling onto it is thrown up and forward in his facing direction.
#include <memory>

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Animator;
class AnimationClip;
class AudioClip;
}  // namespace engine

class GameManager;
class Player;

class BouncyShroom : public engine::Component {
  public:
    float verticalBounce = 8;
    float horizontalBounce = 3;
    std::shared_ptr<engine::AnimationClip> bounce;
    std::shared_ptr<engine::AudioClip> bounceSound;
    engine::Ref<Player> player;
    engine::Ref<GameManager> gm;
    engine::Ref<engine::Animator> anim;

    BouncyShroom() = default;
    BouncyShroom(const BouncyShroom&) = default;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& col) override;
};
