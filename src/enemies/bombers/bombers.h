#pragma once
// Straight fliers: the bomber drops a bomb whenever the hero is below it in range, hums near the
// camera and is gone once left far behind; the bomb bursts where it lands; the dart flies till a
// wall breaks it; the gull spawner releases bombers (gulls) that fly through the level.
#include "enemies/enemy.h"
#include "enemies/shooting_stars/shooting_stars.h"

namespace engine {
class TypeRegistry;
}

// The bomb drop the bomber and the dart share.
class BombDropper : public Enemy {
  public:
    float speed = 2;
    engine::Ref<engine::GameObject> bomb;
    float xRange = 0;
    float cooldown = 2.5f;
    float cooldownTimer = 0;
    engine::Ref<engine::GameObject> squishParticle;
    bool doppedBomb = false;

    void Start() override;
    bool InRange() const;
    virtual void DropBomb();

  protected:
    void DropStep();
};

class EnemyBomber : public BombDropper {
  public:
    Sound bombDropSound;
    int slot = 5;
    bool soundOn = false;
    Sound loopFlyingSound;
    bool paused = false;

    void States() override;
    void LateUpdate() override;
    void Squish(engine::Transform* t) override;
    void KillEnemy() override;
    void OnDestroy() override;
    void DropBomb() override;
    void FlyingSound();

  private:
    void StopHum();
};

class EnemyBomb : public Enemy {
  public:
    float gravityMod = 0.65f;
    engine::Ref<engine::GameObject> exlposion;
    Sound explosionSound;

    void Start() override;
    void States() override;
    void Explode();

  private:
    bool exploded_ = false;
};

class EnemyDart : public BombDropper {
  public:
    Sound hitWallSound;
    engine::LayerMask arrowCollide;
    Sound bounceOnDart;
    float addedVanishRange = 0;
    bool dontPlayBounceOn = false;

    void States() override;
    void Squish(engine::Transform* t) override;
    bool HCol(engine::Vector2 moveAmount);

  private:
    bool mirrored_ = false;
    std::vector<engine::RaycastHit2D> hits_;
};

class EnemyGullSpawner : public RangedSpawner {
  public:
    engine::Ref<engine::GameObject> gull;
    float dir = -1;

    void SpawnGull();

  protected:
    void Release() override { SpawnGull(); }
};

void RegisterBomberTypes(engine::TypeRegistry& r);
