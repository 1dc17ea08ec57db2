#pragma once
// The box on a mine cart that stands for the hero's body while he rides: an enemy (or any
// object tagged "Enemy") that enters it hurts him as if it had touched him.
#include "engine/object/component.h"
#include "engine/object/object.h"

class GameManager;
class Player;

class MineCartPlayerHitbox : public engine::Component {
  public:
    engine::Ref<Player> player;
    engine::Ref<GameManager> gm;
    bool active = false;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& col) override;
};
