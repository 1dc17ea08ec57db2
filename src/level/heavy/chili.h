#pragma once
// A chili the hero eats when he touches it, which sets him running on fire.
#include "engine/object/component.h"
#include "engine/object/object.h"

class Player;

class Chili : public engine::Component {
  public:
    engine::Ref<Player> player;

    Chili() = default;
    Chili(const Chili&) = default;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& col) override;
};
