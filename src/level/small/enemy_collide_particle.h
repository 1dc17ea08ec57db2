#pragma once
// A puff where a body with the chosen tag (the hero, by default) touches this trigger: the
// particle appears a quarter of the way from the body to this object.
#include <string>

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class GameObject;
}

class EnemyCollideParticle : public engine::Component {
  public:
    engine::Ref<engine::GameObject> particle;
    std::string collideTag = "Player";

    void OnTriggerEnter2D(engine::Collider2D& col) override;
};
