#pragma once
// The carrier of a dropped tool bubble: a small body under the bubble that falls until it lands
// and removes itself once the hero has taken the bubble.
#include "engine/math/vector.h"
#include "player/movement/controller_2d.h"

class FallingBubblePickup : public Controller2D {
  public:
    engine::Vector2 velocity;
    float gravity = -12;
    float maxFallSpeed = 6;

    FallingBubblePickup() = default;
    FallingBubblePickup(const FallingBubblePickup&) = default;

    void Start() override;
    void Update() override;
};
