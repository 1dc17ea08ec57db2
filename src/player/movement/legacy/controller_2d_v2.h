#pragma once
// An earlier form of the collision mover, kept for scenes that still carry it: like
// Controller2Dv1, but slopes are found by one ray from the bottom centre, it never descends a
// slope step by step, and it logs what its slope rays meet. Its Move is declared anew rather
// than overriding the base's, so a platform does not carry it.
#include "engine/math/vector.h"
#include "player/movement/legacy/legacy_slope_mover.h"

struct Controller2Dv2CollisionInfo {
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

class Controller2Dv2 : public LegacySlopeMover<Controller2Dv2, Controller2Dv2CollisionInfo> {
  public:
    Controller2Dv2() = default;
    Controller2Dv2(const Controller2Dv2&) = default;

    using LegacySlopeMover::Move;
    // `input` is not used.
    void Move(engine::Vector2 moveAmount, engine::Vector2 input, bool standingOnPlatform);
    void HorizontalCollisions(engine::Vector2& moveAmount);
    void VerticalCollisions(engine::Vector2& moveAmount);
};
