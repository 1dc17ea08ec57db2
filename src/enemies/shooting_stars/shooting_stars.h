#pragma once
// Shooting stars fall across the screen from their spawners and burst on ground, walls and placed
// blocks; a blue one keeps real time and kills by its own overlap even while time stands still.
// The spawners release on a timer while the hero (or the view) is within their range; the gull
// spawner shares their range test.
#include <string>
#include <vector>

#include "enemies/enemy.h"

namespace engine {
class Collider2D;
class ParticleSystem;
class TypeRegistry;
}  // namespace engine

class EnemyShootingStar : public Enemy {
  public:
    float speed = 2;
    engine::Vector2 fallDir{-0.5f, -1};
    engine::Ref<engine::GameObject> hitGroundParticle, hitGroundParticleBlue;
    bool blueStar = false;
    Clip blueStarClip;
    engine::Ref<engine::ParticleSystem> sparkles;
    Sound smashSound;
    float life = 0;
    bool creditsMode = false;

    void Start() override;
    void MoveEnemy() override;
    void States() override;
    void LateUpdate() override;
    void MakeBlue();
    void HitGround();
    void BlueStarCollision();
    void CheckBlockPlacedOnTop();

  private:
    bool Paused() const;
    float FrameTime() const;
    std::vector<engine::Collider2D*> overlaps_;
};

// The range and timer both spawners share; the kind decides what it releases.
class RangedSpawner : public engine::Component {
  public:
    engine::Vector2 activateRange;
    engine::Vector2 activateOffset;
    bool rangeIsGlobalBounds = false;
    float initialPause = 0;
    float rate = 3;
    float timer = 0;
    engine::Ref<Player> player;
    engine::Ref<GameManager> gm;
    bool creditsMode = false;

    void Start() override;
    void Update() override;
    bool CheckRangeActivation(float addedBuffer);

  protected:
    virtual bool RealTime() const { return false; }
    virtual void Release() = 0;
    // The template when it carries the class the spawner needs; a wrong one is named in the log
    // once and releases nothing.
    engine::GameObject* Checked(const engine::Ref<engine::GameObject>& tmpl, bool fits,
                                const std::string& needs);

  private:
    bool warned_ = false;
};

class EnemyShootingStarSpawner : public RangedSpawner {
  public:
    engine::Ref<engine::GameObject> star;
    bool blueStar = false;
    engine::Vector2 starFallDir{-1, -1};

    void SpawnStar();

  protected:
    bool RealTime() const override { return blueStar; }
    void Release() override { SpawnStar(); }
};

void RegisterShootingStarTypes(engine::TypeRegistry& r);
