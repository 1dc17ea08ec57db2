#pragma once
// A barrel the city boss throws: it rolls and bounces along, breaks the placed block it lands on
// or runs into, and is gone the frame after it hits anything. It kills the hero like an enemy.
#include "enemies/enemy.h"

class EnemyBarrel : public Enemy {
  public:
    float speed = 1;
    float jumpHeight = 2.5f;
    float timeToJumpApex = 0.4f;
    engine::Ref<engine::GameObject> breakParticle;
    float valPerTile = 0.583f;
    float jumpVelocity = 0;
    Sound bounceSound;

    EnemyBarrel() = default;
    EnemyBarrel(const EnemyBarrel&) = default;

    void Awake() override;
    void Start() override;
    void States() override;
    void CalculateJumpValues();

  private:
    void HitSomething();
    void BreakOverlapping();
    void BreakBlock(engine::GameObject* block);
    bool removing_ = false;
};
