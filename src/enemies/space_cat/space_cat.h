#pragma once
// The space cat walks and idles at random, turns or jumps at walls and ledges (or follows the
// level's list of actions), and fires a bullet at a hero near it on its left. The bullet flies
// straight and passes other enemies; it is tagged an enemy, so the hero it touches dies.
#include <string>
#include <vector>

#include "enemies/enemy.h"

namespace engine {
class Collider2D;
class TypeRegistry;
}

class EnemySpaceCat : public Enemy {
  public:
    float speed = 0.75f;
    engine::Ref<engine::GameObject> bullet;
    float shootRange = 5;
    Clip idle, walk, crouch, shoot, jump;
    Sound shootSound;
    float idleTimeMod = 1;
    float idleTime = 1;
    float timer = 0;
    float shootTimer = 1.5f;
    float shootRate = 4;
    float walkTime = 2;
    float walkTimer = 0;
    float jumpDeathTimer = 0;
    bool actionA = false;
    bool debugOnSreen = false;
    float addToShootTimer = 0;
    std::vector<std::string> actionList;
    float forceRandomWait = 0;
    float forceRandomWalkTime = 0;
    bool debug = false;
    float jumpHeight = 2.5f;
    float jumpVelocity = 0;
    float timeToJumpApex = 1;
    float valPerTile = 0.5f;

    void Start() override;
    void States() override;
    // A frame event of the shoot clip.
    void Shoot();
    void CalculateJumpValues();

  private:
    void EnterWalk();
    void EnterIdle();
    bool HeroInRange() const;
    void StartJump();
    void Jump();
    void StartShoot();
    bool ConsultActionList();
    bool ClipDone(const Clip& clip) const;
};

class EnemySpaceCatBullet : public engine::Component {
  public:
    float speed = 1.75f;
    engine::Ref<engine::GameObject> deathParticle;
    float dir = 0;
    float life = 8;

    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void Die(bool makeParticle);
};

void RegisterSpaceCatTypes(engine::TypeRegistry& r);
