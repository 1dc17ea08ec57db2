// The probes of the walking kinds: a wall or another enemy ahead, a gap ahead, and the
// distance to a surface in one of the four directions.
#include "core/manager/game_manager.h"
#include "enemies/enemy.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/time/time.h"

using engine::RaycastHit2D;
using engine::Time;
using engine::Vector2;

Vector2 Enemy::LeadingCorner() const {
    return facing < 0 ? raycastOrigins.bottomLeft : raycastOrigins.bottomRight;
}

// Casts a very short ray 0.7 of a cell above the corner, which is 0.35 up on a 0.5 grid. The first
// other enemy that collides with its kind is turned round here; the true result tells the caller
// about the obstacle, but this enemy isn't turned.
bool Enemy::TurnEnemyAhead(Vector2 corner) {
    float g = gm ? gm->gridSize : 0.5f;
    Vector2 origin = corner + Vector2(0, 0.7f * g);
    engine::Physics2D::RaycastNonAlloc(origin, {facing, 0}, 0.05f, enemyLayer, *hits_);
    for (const RaycastHit2D& hit : *hits_) {
        engine::GameObject* go = hit.gameObject();
        // The ray can report this enemy's own colliders, so they are passed over.
        if (!go || go == &gameObject()) continue;
        auto* other = go->GetComponent<Enemy>();
        if (!other || !other->collideWithEnemies) continue;
        other->FlipFacing();
        return true;
    }
    return false;
}

// Takes walls from the contact flags already in collisions, and casts a ray just for other
// enemies.
bool Enemy::CheckObsticleForwardSimple() {
    if ((collisions.left && facing < 0) || (collisions.right && facing > 0)) return true;
    if (!collideWithEnemies) return false;
    return TurnEnemyAhead(LeadingCorner());
}

bool Enemy::CheckObsticleForward() {
    float g = gm ? gm->gridSize : 0.5f;
    Vector2 corner = LeadingCorner();
    RaycastHit2D wall = Cast(corner + Vector2(0, 0.75f * g), {facing, 0}, 0.1f, collisionMask);
    // A surface up to maxSlopeAngle is a slope to walk on, so it doesn't count as a wall.
    if (wall && SurfaceAngle(wall.normal) > maxSlopeAngle) return true;
    if (!collideWithEnemies) return false;
    return TurnEnemyAhead(corner);
}

bool Enemy::CheckForEdge(float extendedDistCheck) {
    Vector2 move = velocity * Time::deltaTime;
    CheckVertCollisions(move);
    // Off the ground there is no edge to report, so a falling enemy gets false.
    if (!collisions.below) return false;
    UpdateRaycastOrigins();
    float reach = 0.15f + extendedDistCheck;
    Vector2 foot = facing < 0 ? slopeRayOrigins.bottomLeft + Vector2(-reach, 0)
                              : slopeRayOrigins.bottomRight + Vector2(reach, 0);
    // The short ray is tried at the foot and again where this frame's move would take it. The
    // longer one accepts ground a little lower, such as a slope going down: floor 0.3 below the
    // probe point still counts, floor 0.5 below doesn't. An edge needs all the rays to miss.
    bool shortHit = static_cast<bool>(Cast(foot, Vector2::down(), 0.1f, collisionMask));
    if (!shortHit)
        shortHit = static_cast<bool>(Cast(foot + move, Vector2::down(), 0.1f, collisionMask));
    bool longHit = static_cast<bool>(Cast(foot, Vector2::down(), 0.4f, collisionMask));
    return !shortHit && !longHit;
}

// Casts from one corner of the side that faces dir, then from a point 0.875 along that side if the
// first ray misses. Without a body the size is zero and both rays start at the same corner. When
// dir has an x part, it decides the side before y is looked at.
float Enemy::DistanceToSuraceInDir(Vector2 dir, float addedLenght) {
    engine::BoxCollider2D* body = collider2d.get();
    Vector2 size = body ? Vector2(body->bounds().size()) : Vector2::zero();
    Vector2 corner;
    Vector2 step;
    if (dir.x < 0) {
        corner = raycastOrigins.bottomLeft;
    } else if (dir.x > 0) {
        corner = raycastOrigins.bottomRight;
    } else if (dir.y < 0) {
        corner = raycastOrigins.bottomLeft;
    } else {
        corner = raycastOrigins.topLeft;
    }
    if (dir.x != 0)
        step = {0, 0.875f * size.y};
    else
        step = {0.875f * size.x, 0};
    Vector2 from = corner + velocity * Time::deltaTime;
    float length = addedLenght + 0.0625f;
    RaycastHit2D hit = Cast(from, dir, length, collisionMask);
    if (!hit) hit = Cast(from + step, dir, length, collisionMask);
    // The result is the hit distance less 0.03125, so a hit at 0.25 gives 0.21875. A miss gives
    // -1, which callers must test for before using it as a distance.
    return hit ? hit.distance - 0.03125f : -1;
}
