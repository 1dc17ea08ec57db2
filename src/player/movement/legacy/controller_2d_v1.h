#pragma once
// An earlier form of the collision mover, kept for scenes that still carry it: slopes up to 60
// degrees found with the box's own corner rays, moves made in the object's own axes, and a
// collision record of its own beside the inherited one, which it never writes. Its Move is
// declared anew rather than overriding the base's, so a platform does not carry it.
#include "engine/math/vector.h"
#include "player/movement/legacy/legacy_slope_mover.h"

struct Controller2Dv1CollisionInfo {
    bool above = false;
    bool below = false;
    bool left = false;
    bool right = false;
    bool climbingSlope = false;
    bool descendingSlope = false;
    bool slidingDownMaxSlope = false;
    bool rope = false;
    float slopeAngle = 0;
    float slopeAngleOld = 0;
    engine::Vector2 slopeNormal;
    engine::Vector2 moveAmountOld;
    void Reset();
};

class Controller2Dv1 : public LegacySlopeMover<Controller2Dv1, Controller2Dv1CollisionInfo> {
  public:
    Controller2Dv1() = default;
    Controller2Dv1(const Controller2Dv1&) = default;

    using LegacySlopeMover::Move;
    // `input` is not used.
    void Move(engine::Vector2 moveAmount, engine::Vector2 input, bool standingOnPlatform);
    void HorizontalCollisions(engine::Vector2& moveAmount);
    void VerticalCollisions(engine::Vector2& moveAmount);
};
