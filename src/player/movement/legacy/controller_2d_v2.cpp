/*
 * Moves a body whose slope contact is judged at its bottom centre, while the rays along its sides
 * handle walls and level ground. The sideways pass sets collisions.onSlope when the centre ray
 * meets a walkable slope, and the vertical pass reads it to decide whether the edge rays count at
 * all. The sideways pass therefore has to run first, and Reset has to clear the flag before each
 * move.
 */
#include "player/movement/legacy/controller_2d_v2.h"

#include "core/manager/log_text.h"
#include "engine/platform/log.h"

using engine::RaycastHit2D;
using engine::Vector2;
namespace ls = legacy_slopes;

void Controller2Dv2CollisionInfo::Reset() {
    above = below = left = right = false;
    climbingSlope = descendingSlope = slidingDownMaxSlope = onSlope = rope = false;
    slopeNormal = Vector2::zero();
    slopeAngleOld = slopeAngle;
    slopeAngle = 0;
}

void Controller2Dv2::Move(Vector2 moveAmount, Vector2 input, bool standingOnPlatform) {
    (void)input;
    BeginMove(moveAmount);
    if (!noCollisions) {
        // No descent step runs before this, so StartClimb finds descendingSlope cleared and keeps
        // the move as the walls left it.
        if (moveAmount.x != 0) HorizontalCollisions(moveAmount);
        if (moveAmount.y != 0) VerticalCollisions(moveAmount);
    }
    EndMove(moveAmount, standingOnPlatform);
}

void Controller2Dv2::HorizontalCollisions(Vector2& moveAmount) {
    float dirX = ls::Sign(moveAmount.x);
    float length = std::fabs(moveAmount.x) + skinWidth;
    Vector2 base = dirX == -1 ? raycastOrigins.bottomLeft : raycastOrigins.bottomRight;
    for (int i = 0; i < horizontalRayCount; ++i) {
        Vector2 origin = base + Vector2::up() * (horizontalRaySpacing * static_cast<float>(i));
        RaycastHit2D hit = ls::Cast(origin, Vector2::right() * dirX, length, collisionMask);
        if (!hit || ls::IsCloud(hit) || hit.distance == 0) continue;
        // Walkable hits are passed over here, so a box corner may sink into a slope until the
        // centre reaches it.
        if (SurfaceAngle(hit.normal) > maxSlopeAngle) BlockSideways(hit, dirX, moveAmount, length);
    }
    // The slope ray from the bottom centre, a skin behind it.
    Vector2 origin =
        raycastOrigins.bottom - Vector2::right() * (skinWidth * ls::Sign(moveAmount.x));
    // x is already cut by the walls, so a slope behind one is not reached. Starting a skin back
    // makes StartClimb's distance count from the centre: with a skinWidth of 0.02, a slope 0.1
    // ahead is hit at 0.12 and gives 0.1.
    RaycastHit2D hit = ls::Cast(origin, Vector2::right() * dirX,
                                std::fabs(moveAmount.x) + skinWidth, collisionMask);
    if (!hit || ls::IsCloud(hit)) return;
    if (hit.distance == 0) {
        engine::Log::Info("inside slope H!!!");
        return;
    }
    float a = SurfaceAngle(hit.normal);
    if (a > maxSlopeAngle) return;
    engine::Log::Info("slope hit");
    // Set even if ClimbSlope then declines because the body rises faster than the slope.
    collisions.onSlope = true;
    StartClimb(hit, a, dirX, moveAmount);
}

void Controller2Dv2::VerticalCollisions(Vector2& moveAmount) {
    float dirY = ls::Sign(moveAmount.y);
    float length = std::fabs(moveAmount.y) + skinWidth;
    if (!collisions.onSlope) {
        Vector2 base = dirY == -1 ? raycastOrigins.bottomLeft : raycastOrigins.topLeft;
        for (int i = 0; i < verticalRayCount; ++i) {
            Vector2 origin = base + Vector2::right() *
                                        (verticalRaySpacing * static_cast<float>(i) + moveAmount.x);
            RaycastHit2D hit = ls::Cast(origin, Vector2::up() * dirY, length, collisionMask);
            if (!hit) continue;
            if (ls::IsCloud(hit) && (dirY == 1 || hit.distance == 0)) continue;
            engine::Log::Info("not on slope A");
            float a = SurfaceAngle(hit.normal);
            // Only level ground stops an edge ray. Any other angle, or a ray starting inside a
            // collider, ends the loop and leaves the rest to the centre ray; stops made by earlier
            // rays stay.
            if (hit.distance == 0 || a != 0) {
                engine::Log::Info("hd:" + FloatText(hit.distance) + "  slope:" + FloatText(a) +
                                  " -BREAK");
                collisions.onSlope = true;
                break;
            }
            engine::Log::Info("not on slope B");
            BlockVertically(hit, dirY, moveAmount, length);
        }
    }
    // The centre ray stops the body on anything, one-way platforms included.
    float sx = ls::Sign(moveAmount.x);
    Vector2 origin = raycastOrigins.bottom + Vector2::right() * (moveAmount.x - skinWidth * sx);
    RaycastHit2D hit =
        ls::Cast(origin, Vector2::up() * dirY, std::fabs(moveAmount.y) + skinWidth, collisionMask);
    if (hit) {
        if (hit.distance == 0) engine::Log::Info("inside slope V!!!");
        // The ray was sized from the y the edge rays left, so a hit here can only keep or shorten
        // that move. At distance 0 a falling body is lifted by one skinWidth instead.
        moveAmount.y = (hit.distance - skinWidth) * dirY;
        // Keeps the cut move on the slope: at 45 degrees a y of 0.2 gives an x of 0.2.
        if (collisions.climbingSlope)
            moveAmount.x = moveAmount.y / ls::Tan(collisions.slopeAngle) * ls::Sign(moveAmount.x);
        collisions.below = true;
    }
    // Looks ahead from the centre, the same point that found the slope, and needs the final y to
    // raise it.
    ClimbingTail(raycastOrigins.bottom, moveAmount);
}
