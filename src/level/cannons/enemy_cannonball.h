#pragma once
// A cannonball: an enemy that flies from its cannon under reduced gravity and explodes on the
// first thing it hits. A ball that starts inside a wall bursts harmlessly at once. It explodes
// only once, however many things it meets, and is gone five seconds after it started.
#include <vector>

#include "enemies/enemy.h"

namespace engine {
class Collider2D;
}

class EnemyCannonball : public Enemy {
  public:
    float gravityMod = 0.45f;
    engine::Vector2 shootSpeed{3, 3};
    engine::Ref<engine::GameObject> exlposion;
    engine::Ref<engine::GameObject> exlposionNoDamage;
    engine::Ref<engine::GameObject> squishParticle;
    float life = 0;
    std::vector<engine::Ref<engine::Collider2D>> colliders = std::vector<engine::Ref<engine::Collider2D>>(10);
    int colliderCount = 0;

    EnemyCannonball() = default;
    EnemyCannonball(const EnemyCannonball&) = default;

    void Start() override;
    void States() override;
    void Squish(engine::Transform* t) override;

    void Explode(bool noDamage);
    void FindCollisions();
    static bool LayerColliderCheck(const engine::Collider2D& col2D, const std::string& layerName);

    bool exploded() const { return exploded_; }

  private:
    bool exploded_ = false;
    std::vector<engine::Collider2D*> found_;
};
