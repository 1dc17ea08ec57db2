/*
 * Clips a requested displacement one axis at a time with rows of rays, then moves the transform by
 * what is left. The sideways pass runs first and the vertical pass casts from the column its
 * result leads to, so swapping them would test the wrong ground. Both edit the same moveAmount in
 * place and note the blocked sides in collisions, which Move clears at its start.
 */
#include "player/movement/legacy/controller_2d_simple.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/object/transform.h"
#include "engine/physics/physics_2d.h"

using engine::RaycastHit2D;
using engine::Vector2;

void Controller2DSimple::Move(Vector2 moveAmount, bool standingOnPlatform) {
    UpdateRaycastOrigins();
    collisions.Reset();
    if (!noCollisions) {
        if (moveAmount.x != 0) HorizontalCollisions(moveAmount);
        // A y of 0 casts no vertical ray, so below then stays false unless standingOnPlatform sets
        // it.
        if (moveAmount.y != 0) VerticalCollisions(moveAmount);
    }
    engine::Transform& t = transform();
    t.SetPosition(t.position() + engine::Vector3(moveAmount.x, moveAmount.y, 0));
    if (standingOnPlatform) collisions.below = true;
}

void Controller2DSimple::HorizontalCollisions(Vector2& moveAmount) {
    float dirX = engine::mathf::Sign(moveAmount.x);
    float length = std::fabs(moveAmount.x) + skinWidth;
    Vector2 base = dirX == -1 ? raycastOrigins.bottomLeft : raycastOrigins.bottomRight;
    for (int i = 0; i < horizontalRayCount; ++i) {
        Vector2 origin = base + Vector2::up() * (horizontalRaySpacing * static_cast<float>(i));
        RaycastHit2D hit =
            engine::Physics2D::Raycast(origin, Vector2::right() * dirX, length, collisionMask);
        if (!hit || hit.distance == 0 || SurfaceAngle(hit.normal) < 90) continue;
        // With a skinWidth of 0.02, a move of 0.5 casts 0.52 and a hit at 0.32 leaves 0.3. A hit
        // nearer than skinWidth turns the move back.
        moveAmount.x = (hit.distance - skinWidth) * dirX;
        length = hit.distance;
        collisions.left = dirX == -1;
        collisions.right = dirX == 1;
    }
}

void Controller2DSimple::VerticalCollisions(Vector2& moveAmount) {
    float dirY = engine::mathf::Sign(moveAmount.y);
    float length = std::fabs(moveAmount.y) + skinWidth;
    Vector2 base = dirY == -1 ? raycastOrigins.bottomLeft : raycastOrigins.topLeft;
    for (int i = 0; i < verticalRayCount; ++i) {
        Vector2 origin =
            base + Vector2::right() * (verticalRaySpacing * static_cast<float>(i) + moveAmount.x);
        RaycastHit2D hit =
            engine::Physics2D::Raycast(origin, Vector2::up() * dirY, length, collisionMask);
        // Only level ground stops it: slopes are fallen through and ceilings (180) are not met.
        if (!hit || hit.distance == 0 || SurfaceAngle(hit.normal) != 0) continue;
        moveAmount.y = (hit.distance - skinWidth) * dirY;
        // Shortening the ray keeps a later, farther floor from undoing a nearer stop.
        length = hit.distance;
        collisions.below = dirY == -1;
        collisions.above = dirY == 1;
    }
}
