#pragma once
// Drops tool bubbles on falling carriers from fixed points while the hero is inside an area and
// the stock runs low, never more than a few at once and never two on one point.
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/layers.h"
#include "engine/object/object.h"

class Player;
class TileInventory;

class FallingBubbleSpawner : public engine::Component {
  public:
    std::vector<engine::Ref<engine::GameObject>> bubbles;
    engine::LayerMask bubbleCollisionMask;
    int numBricks = 3;
    int minBricksForDrop = 2;
    int maxBublesAllowed = 3;
    float cooldown = 3;
    float cooldownTimer = 0;
    float initalPause = 0;
    std::vector<engine::Vector2> dropPoints;
    bool active = false;
    engine::Rect activeBounds;
    std::vector<engine::Ref<engine::GameObject>> dropped;
    std::vector<engine::Vector2> droppedPt;
    engine::Ref<TileInventory> inventory;
    engine::Ref<Player> player;

    FallingBubbleSpawner() = default;
    FallingBubbleSpawner(const FallingBubbleSpawner&) = default;

    void Start() override;
    void Update() override;

    // The drop points no dropped bubble holds, in list order.
    std::vector<engine::Vector2> FreePoints() const;

  private:
    void Drop();
};
