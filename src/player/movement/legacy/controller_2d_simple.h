#pragma once
// An earlier, slope-less form of the collision mover, kept for scenes that still carry it: only
// level floors and ceilings and walls of 90 degrees or more stop it, nothing is one-way, and it
// keeps a collision record of its own beside the inherited one, which it never writes.
#include "player/movement/raycast_controller.h"

class Controller2DSimple : public RaycastController {
  public:
    struct CollisionInfo {
        bool above = false;
        bool below = false;
        bool left = false;
        bool right = false;
        void Reset() { above = below = left = right = false; }
    };

    CollisionInfo collisions;
    bool noCollisions = false;

    Controller2DSimple() = default;
    Controller2DSimple(const Controller2DSimple&) = default;

    void Move(engine::Vector2 moveAmount, bool standingOnPlatform) override;
    void HorizontalCollisions(engine::Vector2& moveAmount);
    void VerticalCollisions(engine::Vector2& moveAmount);
};
