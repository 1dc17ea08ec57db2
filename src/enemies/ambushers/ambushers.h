#pragma once
// Enemies that wait in place and strike once the hero comes near: the starfish winds up and
// dashes where he is heading, the spider drops on its thread and hangs, the coconut shakes,
// falls and bursts on the ground.
#include "enemies/enemy.h"
#include "engine/math/vector.h"

namespace engine {
class LineRenderer;
class Material;
class TypeRegistry;
}  // namespace engine

class EnemyStarFish : public Enemy {
  public:
    float attackSpeed = 3;
    float xRange = 4.5f;
    float preAttackTime = 1;
    float attackTime = 0.75f;
    float postAttackTime = 2.25f;
    float idleTime = 2;
    Clip idle, attack;
    engine::Vector2 attackDir;
    float timer = 0;
    bool shake = false;
    float shakeDir = 2;

    void Start() override;
    void States() override;

  private:
    void SetAnimSpeed(float speed);
};

class EnemySpider : public Enemy {
  public:
    std::string sortingLayerName = "Tiles";
    float dropDistance = 1;
    std::shared_ptr<engine::Material> lineMaterial;
    std::vector<engine::Vector3> linePoints{engine::Vector3{}, engine::Vector3{}};
    float bounceVal = 0.35f;
    engine::Vector2 startPos;
    engine::Vector2 endPos;
    Sound dropSound;
    engine::Ref<engine::LineRenderer> line;

    void Start() override;
    void States() override;
    void Bounce();

  private:
    void SetLinePoints();
};

class EnemyCoconut : public Enemy {
  public:
    float gravityMod = 0.65f;
    float playerRange = 3;
    engine::Ref<engine::GameObject> exlposion;
    Sound bombExplodeSound;
    Sound dropSound;
    float shakeVal = 1;
    float shakeTimer = 0.5f;
    engine::Vector3 originalPos;

    void Start() override;
    void States() override;
    void Explode();
};

void RegisterAmbusherTypes(engine::TypeRegistry& r);
