#pragma once
// An earlier form of the collision mover, kept for scenes that still carry it: like
// Controller2Dv1, but slopes are found by one ray from the bottom centre, it never descends a
// slope step by step, and it logs what its slope rays meet. Its Move is declared anew rather
// than overriding the base's, so a platform does not carry it.
#include "engine/math/vector.h"
#include "engine/physics/raycast_hit_2d.h"
#include "player/movement/raycast_controller.h"

class Controller2Dv2 : public RaycastController {
  public:
    struct CollisionInfo {
        bool above = false;
        bool below = false;
        bool left = false;
        bool right = false;
        bool climbingSlope = false;
        bool descendingSlope = false;
        bool slidingDownMaxSlope = false;
        bool onSlope = false;
        bool rope = false;
        float slopeAngle = 0;
        float slopeAngleOld = 0;
        engine::Vector2 slopeNormal;
        engine::Vector2 moveAmountOld;
        void Reset();
    };

    float maxSlopeAngle = 60;
    CollisionInfo collisions;
    bool noCollisions = false;

    Controller2Dv2() = default;
    Controller2Dv2(const Controller2Dv2&) = default;

    // A template never overrides: the base's virtual Move stays the empty one.
    template <class = void>
    void Move(engine::Vector2 moveAmount, bool standingOnPlatform) {
        Move(moveAmount, engine::Vector2::zero(), standingOnPlatform);
    }
    // `input` is not used.
    void Move(engine::Vector2 moveAmount, engine::Vector2 input, bool standingOnPlatform);

    // Not called by Move; kept as the earlier form had them.
    void DescendSlope(engine::Vector2& moveAmount);
    void SlideDownMaxSlope(const engine::RaycastHit2D& hit, engine::Vector2& moveAmount);
    void ClimbSlope(engine::Vector2& moveAmount, float slopeAngle, engine::Vector2 slopeNormal);
    void HorizontalCollisions(engine::Vector2& moveAmount);
    void VerticalCollisions(engine::Vector2& moveAmount);
};
