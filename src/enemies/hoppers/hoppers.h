#pragma once
// Enemies that move by jumping: the spring jack bounces on one spot facing the hero, the beach
// ball bounces along its facing, the jumping star pauses, crouches and jumps left and right (its
// blue kind runs on real time and kills by its own overlap, even while time stands still).
#include <vector>

#include "enemies/enemy.h"

namespace engine {
class Collider2D;
class TypeRegistry;
}

class EnemySpringJack : public Enemy {
  public:
    float gravMod = 1;
    float forceMod = 1;
    float noSpringJumpforce = 10;
    Clip up;
    float squishVerticalJumpHeightMultiplier = 1;
    float originalX = 0;
    bool onGrond = false;

    void Start() override;
    void Spring(engine::Component* springRef) override;
    void States() override;
    void Squish(engine::Transform* t) override;
};

class EnemyBeachball : public Enemy {
  public:
    float speed = 1;
    float jumpHeight = 2;
    float timeToJumpApex = 0.4f;
    float valPerTile = 0.583f;
    float jumpVelocity = 0;
    Sound bounce;

    void Start() override;
    void States() override;
    void CalculateJumpValues();
};

class EnemyJumpingStar : public Enemy {
  public:
    float jumpSideAmount = 1;
    float pauseTime = 2.5f;
    float side = 1;
    float initialPause = 0;
    Clip crouch, jump, land, idle;
    Clip crouchBlue, jumpBlue, landBlue, idleBlue;
    Sound jumpSound;
    bool blueStar = false;
    float jumpHeight = 3;
    float timeToJumpApex = 1;
    float jumpVelocity = 0;
    float timer = 0;
    float _jumpHeight = 2;
    float _timeToJumpApex = 0.33f;
    float valPerTile = 0.583f;

    void Start() override;
    void States() override;
    void Gravity() override;
    void MoveEnemy() override;
    void LateUpdate() override;
    void MakeBlue();
    void CalculateJumpValues(bool useCustomVals, float timeToApex, float jumpHight);

  private:
    float FrameTime() const;
    bool Paused() const;
    const Clip& Pick(const Clip& normal, const Clip& blue) const { return blueStar ? blue : normal; }
    bool PlayingEither(const Clip& a, const Clip& b) const;
    std::vector<engine::Collider2D*> overlaps_;
};

void RegisterHopperTypes(engine::TypeRegistry& r);
