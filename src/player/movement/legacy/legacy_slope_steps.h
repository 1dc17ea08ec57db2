#pragma once
// The slope steps that the two earlier slope movers (Controller2Dv1, Controller2Dv2) share. Each
// works on a body with `collisions`, `maxSlopeAngle`, `raycastOrigins` and `collisionMask`.
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/math/vector.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/raycast_hit_2d.h"
#include "player/movement/raycast_controller.h"

namespace legacy_slopes {

using engine::RaycastHit2D;
using engine::Vector2;

constexpr float kSkin = RaycastController::skinWidth;

inline float Sign(float v) {
    return engine::mathf::Sign(v);
}
inline float Tan(float deg) {
    return std::tan(deg * engine::mathf::Deg2Rad);
}
inline RaycastHit2D Cast(Vector2 origin, Vector2 dir, float length, engine::LayerMask mask) {
    return engine::Physics2D::Raycast(origin, dir, length, mask);
}
inline bool IsCloud(const RaycastHit2D& hit) {
    return hit && hit.tag() == "Cloud";
}

template <class Body>
void SlideDownMaxSlope(Body& b, const RaycastHit2D& hit, Vector2& moveAmount) {
    if (!hit) return;
    float a = SurfaceAngle(hit.normal);
    if (a <= b.maxSlopeAngle) return;
    moveAmount.x = hit.normal.x * (std::fabs(moveAmount.y) - hit.distance) / Tan(a);
    b.collisions.slidingDownMaxSlope = true;
    b.collisions.slopeAngle = a;
    b.collisions.slopeNormal = hit.normal;
}

template <class Body>
void ClimbSlope(Body& b, Vector2& moveAmount, float slopeAngle, Vector2 slopeNormal) {
    float d = std::fabs(moveAmount.x);
    float climbY = std::sin(slopeAngle * engine::mathf::Deg2Rad) * d;
    if (moveAmount.y > climbY) return;
    moveAmount.y = climbY;
    moveAmount.x = std::cos(slopeAngle * engine::mathf::Deg2Rad) * d * Sign(moveAmount.x);
    b.collisions.below = true;
    b.collisions.climbingSlope = true;
    b.collisions.slopeAngle = slopeAngle;
    b.collisions.slopeNormal = slopeNormal;
}

// Corner rays for steep ground (taken only when one corner alone finds ground), then the
// descent ray from the trailing bottom corner.
template <class Body>
void DescendSlope(Body& b, Vector2& moveAmount) {
    float length = std::fabs(moveAmount.y) + kSkin;
    RaycastHit2D left = Cast(b.raycastOrigins.bottomLeft, Vector2::down(), length, b.collisionMask);
    RaycastHit2D right =
        Cast(b.raycastOrigins.bottomRight, Vector2::down(), length, b.collisionMask);
    if (static_cast<bool>(left) != static_cast<bool>(right)) {
        b.SlideDownMaxSlope(left, moveAmount);
        b.SlideDownMaxSlope(right, moveAmount);
    }
    if (b.collisions.slidingDownMaxSlope) return;
    float dirX = Sign(moveAmount.x);
    Vector2 origin = dirX == -1 ? b.raycastOrigins.bottomRight : b.raycastOrigins.bottomLeft;
    RaycastHit2D hit =
        Cast(origin, Vector2::down(), engine::Physics2D::kInfinity, b.collisionMask);
    if (!hit) return;
    float a = SurfaceAngle(hit.normal);
    if (a == 0 || a > b.maxSlopeAngle || Sign(hit.normal.x) != dirX) return;
    if (hit.distance - kSkin > Tan(a) * std::fabs(moveAmount.x)) return;
    float d = std::fabs(moveAmount.x);
    moveAmount.x = std::cos(a * engine::mathf::Deg2Rad) * d * Sign(moveAmount.x);
    moveAmount.y -= std::sin(a * engine::mathf::Deg2Rad) * d;
    b.collisions.slopeAngle = a;
    b.collisions.descendingSlope = true;
    b.collisions.below = true;
    b.collisions.slopeNormal = hit.normal;
}

// A walkable slope met sideways: a running descent is undone, the body first moves up to where
// a new slope starts and climbs with the rest.
template <class Body>
void StartClimb(Body& b, const RaycastHit2D& hit, float a, float dirX, Vector2& moveAmount) {
    if (b.collisions.descendingSlope) {
        b.collisions.descendingSlope = false;
        moveAmount = b.collisions.moveAmountOld;
    }
    float s = 0;
    if (a != b.collisions.slopeAngleOld) {
        s = hit.distance - kSkin;
        moveAmount.x -= s * dirX;
    }
    b.ClimbSlope(moveAmount, a, hit.normal);
    moveAmount.x += s * dirX;
}

// A hit that stops the body sideways; a climbing body keeps rising along its slope.
template <class Body>
void BlockSideways(Body& b, const RaycastHit2D& hit, float dirX, Vector2& moveAmount,
                   float& length) {
    moveAmount.x = (hit.distance - kSkin) * dirX;
    length = hit.distance;
    if (b.collisions.climbingSlope)
        moveAmount.y = Tan(b.collisions.slopeAngle) * std::fabs(moveAmount.x);
    b.collisions.left = dirX == -1;
    b.collisions.right = dirX == 1;
}

template <class Body>
void BlockVertically(Body& b, const RaycastHit2D& hit, float dirY, Vector2& moveAmount,
                     float& length) {
    moveAmount.y = (hit.distance - kSkin) * dirY;
    length = hit.distance;
    if (b.collisions.climbingSlope)
        moveAmount.x =
            moveAmount.y / Tan(b.collisions.slopeAngle) * Sign(moveAmount.x);
    b.collisions.below = dirY == -1;
    b.collisions.above = dirY == 1;
}

// While climbing, the slope may change within this move: look ahead from `corner` raised by the
// new vertical move.
template <class Body>
void ClimbingTail(Body& b, Vector2 corner, Vector2& moveAmount) {
    if (!b.collisions.climbingSlope) return;
    float dirX = Sign(moveAmount.x);
    Vector2 origin = corner + Vector2::up() * moveAmount.y;
    RaycastHit2D hit = Cast(origin, Vector2::right() * dirX, std::fabs(moveAmount.x) + kSkin,
                            b.collisionMask);
    if (!hit) return;
    float a = SurfaceAngle(hit.normal);
    if (a == b.collisions.slopeAngle) return;
    moveAmount.x = (hit.distance - kSkin) * dirX;
    b.collisions.slopeAngle = a;
    b.collisions.slopeNormal = hit.normal;
}

}  // namespace legacy_slopes
