#pragma once
// What the two earlier slope movers (Controller2Dv1, Controller2Dv2) share: their settings and
// collision record, the two-argument Move, and the slope steps. `Info` is the mover's own
// collision record; `Derived` supplies the three-argument Move.
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/math/vector.h"
#include "engine/object/transform.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/raycast_hit_2d.h"
#include "player/movement/raycast_controller.h"

namespace legacy_slopes {

using engine::RaycastHit2D;
using engine::Vector2;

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

}  // namespace legacy_slopes

template <class Derived, class Info>
class LegacySlopeMover : public RaycastController {
  public:
    using CollisionInfo = Info;
    using Vector2 = engine::Vector2;
    using RaycastHit2D = engine::RaycastHit2D;

    float maxSlopeAngle = 60;
    Info collisions;
    bool noCollisions = false;

    // A template never overrides: the base's virtual Move stays the empty one, so a platform
    // does not carry these movers.
    template <class = void>
    void Move(Vector2 moveAmount, bool standingOnPlatform) {
        static_cast<Derived*>(this)->Move(moveAmount, Vector2::zero(), standingOnPlatform);
    }

    void SlideDownMaxSlope(const RaycastHit2D& hit, Vector2& moveAmount) {
        if (!hit) return;
        float a = SurfaceAngle(hit.normal);
        if (a <= maxSlopeAngle) return;
        moveAmount.x =
            hit.normal.x * (std::fabs(moveAmount.y) - hit.distance) / legacy_slopes::Tan(a);
        collisions.slidingDownMaxSlope = true;
        collisions.slopeAngle = a;
        collisions.slopeNormal = hit.normal;
    }

    void ClimbSlope(Vector2& moveAmount, float slopeAngle, Vector2 slopeNormal) {
        float d = std::fabs(moveAmount.x);
        float climbY = std::sin(slopeAngle * engine::mathf::Deg2Rad) * d;
        if (moveAmount.y > climbY) return;
        moveAmount.y = climbY;
        moveAmount.x =
            std::cos(slopeAngle * engine::mathf::Deg2Rad) * d * legacy_slopes::Sign(moveAmount.x);
        collisions.below = true;
        collisions.climbingSlope = true;
        collisions.slopeAngle = slopeAngle;
        collisions.slopeNormal = slopeNormal;
    }

    // Corner rays for steep ground (taken only when one corner alone finds ground), then the
    // descent ray from the trailing bottom corner.
    void DescendSlope(Vector2& moveAmount) {
        using namespace legacy_slopes;
        float length = std::fabs(moveAmount.y) + skinWidth;
        RaycastHit2D left = Cast(raycastOrigins.bottomLeft, Vector2::down(), length, collisionMask);
        RaycastHit2D right =
            Cast(raycastOrigins.bottomRight, Vector2::down(), length, collisionMask);
        if (static_cast<bool>(left) != static_cast<bool>(right)) {
            SlideDownMaxSlope(left, moveAmount);
            SlideDownMaxSlope(right, moveAmount);
        }
        if (collisions.slidingDownMaxSlope) return;
        float dirX = Sign(moveAmount.x);
        Vector2 origin = dirX == -1 ? raycastOrigins.bottomRight : raycastOrigins.bottomLeft;
        RaycastHit2D hit =
            Cast(origin, Vector2::down(), engine::Physics2D::kInfinity, collisionMask);
        if (!hit) return;
        float a = SurfaceAngle(hit.normal);
        if (a == 0 || a > maxSlopeAngle || Sign(hit.normal.x) != dirX) return;
        if (hit.distance - skinWidth > Tan(a) * std::fabs(moveAmount.x)) return;
        float d = std::fabs(moveAmount.x);
        moveAmount.x = std::cos(a * engine::mathf::Deg2Rad) * d * Sign(moveAmount.x);
        moveAmount.y -= std::sin(a * engine::mathf::Deg2Rad) * d;
        collisions.slopeAngle = a;
        collisions.descendingSlope = true;
        collisions.below = true;
        collisions.slopeNormal = hit.normal;
    }

  protected:
    LegacySlopeMover() = default;
    LegacySlopeMover(const LegacySlopeMover&) = default;

    // The start of a move: origins, a fresh record, the requested move remembered.
    void BeginMove(Vector2 moveAmount) {
        UpdateRaycastOrigins();
        collisions.Reset();
        collisions.moveAmountOld = moveAmount;
    }
    // The end: translated in the object's own axes.
    void EndMove(Vector2 moveAmount, bool standingOnPlatform) {
        transform().Translate({moveAmount.x, moveAmount.y, 0}, engine::Space::Self);
        if (standingOnPlatform) collisions.below = true;
    }

    // A walkable slope met sideways: a running descent is undone, the body first moves up to where
    // a new slope starts and climbs with the rest.
    void StartClimb(const RaycastHit2D& hit, float a, float dirX, Vector2& moveAmount) {
        if (collisions.descendingSlope) {
            collisions.descendingSlope = false;
            moveAmount = collisions.moveAmountOld;
        }
        float s = 0;
        if (a != collisions.slopeAngleOld) {
            s = hit.distance - skinWidth;
            moveAmount.x -= s * dirX;
        }
        ClimbSlope(moveAmount, a, hit.normal);
        moveAmount.x += s * dirX;
    }

    // A hit that stops the body sideways; a climbing body keeps rising along its slope.
    void BlockSideways(const RaycastHit2D& hit, float dirX, Vector2& moveAmount, float& length) {
        moveAmount.x = (hit.distance - skinWidth) * dirX;
        length = hit.distance;
        if (collisions.climbingSlope)
            moveAmount.y = legacy_slopes::Tan(collisions.slopeAngle) * std::fabs(moveAmount.x);
        collisions.left = dirX == -1;
        collisions.right = dirX == 1;
    }

    void BlockVertically(const RaycastHit2D& hit, float dirY, Vector2& moveAmount, float& length) {
        moveAmount.y = (hit.distance - skinWidth) * dirY;
        length = hit.distance;
        if (collisions.climbingSlope)
            moveAmount.x = moveAmount.y / legacy_slopes::Tan(collisions.slopeAngle) *
                           legacy_slopes::Sign(moveAmount.x);
        collisions.below = dirY == -1;
        collisions.above = dirY == 1;
    }

    // While climbing, the slope may change within this move: look ahead from `corner` raised by the
    // new vertical move.
    void ClimbingTail(Vector2 corner, Vector2& moveAmount) {
        if (!collisions.climbingSlope) return;
        float dirX = legacy_slopes::Sign(moveAmount.x);
        Vector2 origin = corner + Vector2::up() * moveAmount.y;
        RaycastHit2D hit = legacy_slopes::Cast(origin, Vector2::right() * dirX,
                                               std::fabs(moveAmount.x) + skinWidth, collisionMask);
        if (!hit) return;
        float a = SurfaceAngle(hit.normal);
        if (a == collisions.slopeAngle) return;
        moveAmount.x = (hit.distance - skinWidth) * dirX;
        collisions.slopeAngle = a;
        collisions.slopeNormal = hit.normal;
    }
};
