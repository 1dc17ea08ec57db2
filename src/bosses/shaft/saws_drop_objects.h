#pragma once
// Rides up the shaft with the saws and drops tool bubbles (or, with `dropPlatforms`, platforms on
// a coarse grid) `dropAbove` units above itself, one after each rise of 1 to 5 units; a longer
// gap gives a fuller bubble. A spot blocked by ground, a level object or an enemy is tried again
// the next frame, and a long run of blocked spots pushes the drop higher.
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class BoxCollider2D;
class Collider2D;
class GameObject;
}  // namespace engine

class SawsDropObjects : public engine::Component {
  public:
    std::vector<engine::Ref<engine::GameObject>> objects;
    float dropAbove = 8;
    bool dropPlatforms = false;
    float dropXRadius = 3;
    float dropPerMeterMin = 1;
    float dropPerMeterMax = 5;
    int minBubbleDropNum = 3;
    int maxBubbleDropNum = 5;
    float nextDropY = 0;
    float lastDropDist = 0.5f;
    engine::Ref<engine::GameObject> colliderTester;
    engine::Ref<engine::BoxCollider2D> colTester;
    std::vector<engine::Collider2D*> colliders;
    int colliderCount = 0;
    int fails = 0;

    SawsDropObjects() = default;
    SawsDropObjects(const SawsDropObjects& o);

    void Start() override;
    void Update() override;

    void Drop();
    // Whether the probe at `pos` meets ground, a level object or an enemy.
    bool FindCollisions(engine::Vector2 pos);
    void GetNextDropDist();
    static bool LayerColliderCheck(const engine::Collider2D* col2D, const char* layerName);
    // The tools in a bubble dropped after a gap of fraction `gap` (0 shortest, 1 longest).
    int BubbleCount(float gap) const;
};
