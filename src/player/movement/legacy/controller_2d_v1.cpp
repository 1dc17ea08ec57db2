/*
 * Takes one displacement through descent, sideways and vertical steps in turn. Each step rewrites
 * moveAmount for the next and leaves flags and angles in collisions that later steps read.
 * BeginMove has to come first, since it refreshes the ray origins and stores the request that
 * StartClimb restores when a descent turns into a climb; EndMove applies the result.
 */
#include "player/movement/legacy/controller_2d_v1.h"

using engine::RaycastHit2D;
using engine::Vector2;
namespace ls = legacy_slopes;

void Controller2Dv1CollisionInfo::Reset() {
    above = below = left = right = false;
    climbingSlope = descendingSlope = slidingDownMaxSlope = rope = false;
    slopeNormal = Vector2::zero();
    // Saved before slopeAngle is cleared, because StartClimb compares it with the new angle to
    // tell a new slope from the one of the last move.
    slopeAngleOld = slopeAngle;
    slopeAngle = 0;
}

void Controller2Dv1::Move(Vector2 moveAmount, Vector2 input, bool standingOnPlatform) {
    (void)input;
    BeginMove(moveAmount);
    if (!noCollisions) {
        if (moveAmount.y <= 0) DescendSlope(moveAmount);
        if (moveAmount.x != 0) HorizontalCollisions(moveAmount);
        if (moveAmount.y != 0) VerticalCollisions(moveAmount);
    }
    EndMove(moveAmount, standingOnPlatform);
}

void Controller2Dv1::HorizontalCollisions(Vector2& moveAmount) {
    float dirX = ls::Sign(moveAmount.x);
    float length = std::fabs(moveAmount.x) + skinWidth;
    Vector2 base = dirX == -1 ? raycastOrigins.bottomLeft : raycastOrigins.bottomRight;
    for (int i = 0; i < horizontalRayCount; ++i) {
        Vector2 origin = base + Vector2::up() * (horizontalRaySpacing * static_cast<float>(i));
        RaycastHit2D hit = ls::Cast(origin, Vector2::right() * dirX, length, collisionMask);
        if (!hit || ls::IsCloud(hit) || hit.distance == 0) continue;
        float a = SurfaceAngle(hit.normal);
        if (i == 0 && a <= maxSlopeAngle) StartClimb(hit, a, dirX, moveAmount);
        // A body rising faster than the climb is not climbing, so even a walkable slope blocks it:
        // at 30 degrees an x of 0.5 climbs 0.25, which a y of 0.3 exceeds.
        if (!collisions.climbingSlope || a > maxSlopeAngle)
            BlockSideways(hit, dirX, moveAmount, length);
    }
}

void Controller2Dv1::VerticalCollisions(Vector2& moveAmount) {
    float dirY = ls::Sign(moveAmount.y);
    float length = std::fabs(moveAmount.y) + skinWidth;
    Vector2 base = dirY == -1 ? raycastOrigins.bottomLeft : raycastOrigins.topLeft;
    for (int i = 0; i < verticalRayCount; ++i) {
        // x is read anew for each ray, as BlockVertically changes it while climbing.
        Vector2 origin =
            base + Vector2::right() * (verticalRaySpacing * static_cast<float>(i) + moveAmount.x);
        RaycastHit2D hit = ls::Cast(origin, Vector2::up() * dirY, length, collisionMask);
        if (!hit) continue;
        if (ls::IsCloud(hit) && (dirY == 1 || hit.distance == 0)) continue;
        BlockVertically(hit, dirY, moveAmount, length);
    }
    float dirX = ls::Sign(moveAmount.x);
    ClimbingTail(dirX == -1 ? raycastOrigins.bottomLeft : raycastOrigins.bottomRight, moveAmount);
}
