#pragma once
// A waterfall or lava fall: the source emits a falling segment every `rate` seconds while the
// hero is within 13 units, reusing the segments that splashed on the ground or fell `resetDist`
// below it; farther away the whole stream freezes and hides. Scene events switch whole falls
// on and off or make them harmless.
#include <memory>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/layers.h"
#include "engine/object/object.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

class GameManager;
class Player;
class WaterfallSourse;

class WaterfallSegment : public engine::Component {
  public:
    float fallRate = 3;
    engine::Ref<engine::GameObject> splashParticle;
    float normalRate = 3;
    engine::LayerMask collisionMask;
    float resetDist = 8;
    bool useEveryOther = false;
    bool triRaycast = true;
    bool checkEveryOther = true;
    engine::Ref<GameManager> gm;
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Ref<WaterfallSourse> sourse;
    engine::Vector2 tiltAngle;
    engine::Ref<engine::BoxCollider2D> boxCollider2D;
    // In its source's pool, at the source with renderer and behaviour off.
    bool resting = false;

    WaterfallSegment() = default;
    WaterfallSegment(const WaterfallSegment&) = default;

    void Start() override;
    void Update() override;

    void ReturnToPool();
    void ReEmerge();
    void DisableSegment();
    void EnableSegment();
    void Disarm();
    void CollisionCheck(float dist);
    void CollideWithGround();
    void StayOnTop();

  private:
    void SetRenderer(bool on);
    void SetCollider(bool on);
};

class WaterfallSourse : public engine::Component {
  public:
    engine::Ref<engine::GameObject> waterfallObj;
    float speed = 1;
    float rate = 0.08f;
    bool on = false;
    float timer = 0;
    std::vector<engine::Ref<WaterfallSegment>> segemnts;
    std::vector<engine::Ref<WaterfallSegment>> pool;
    engine::Ref<GameManager> gm;
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Ref<Player> player;

    WaterfallSourse() = default;
    WaterfallSourse(const WaterfallSourse&) = default;

    void Start() override;
    void Update() override;

    void DisableWater();
    void EnableWater();
    void DisarmLava();
    void RePoolAllWater();
    void AddToPool(WaterfallSegment* seg);
    void MakeSegment();
    bool FarFromPlayer(float dist);
    bool InPool(const WaterfallSegment* seg) const;
    void RemoveFromPool(const WaterfallSegment* seg);
};
