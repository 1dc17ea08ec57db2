/*
 * Casts a row of rays from the top or the leading side of a moving boss and hands the placed
 * blocks they meet to a callback. Both functions refresh the ray origins first, then size the rays
 * by the current speed, so they belong in a frame where the velocity is already set.
 */
#include "bosses/city/block_rays.h"

#include <cmath>

#include "enemies/enemy.h"
#include "engine/object/game_object.h"
#include "engine/physics/physics_2d.h"
#include "engine/time/time.h"
#include "tools/removers/breakable_object.h"

using engine::Vector2;

namespace block_rays {
namespace {

// Added to each ray's length, so a boss standing still keeps a short ray of 1/32.
constexpr float kSkin = 1.0f / 32;

// A placed block (not a one-way cloud) that carries a BreakableObject.
BreakableObject* PlacedBlock(const engine::RaycastHit2D& hit) {
    if (!hit) return nullptr;
    const std::string& tag = hit.tag();
    if (tag == "Cloud" || tag != "Placed Object") return nullptr;
    engine::GameObject* go = hit.gameObject();
    return go ? go->GetComponent<BreakableObject>() : nullptr;
}

}  // namespace

int HitHead(Enemy& boss, const std::function<void(BreakableObject*)>& breakIt) {
    const float dt = engine::Time::deltaTime;
    boss.UpdateRaycastOrigins();
    // At a speed of 6 and a frame of 1/60 s this is 6 / 60 * 3 + 1/32, about 0.33.
    const float length = std::fabs(boss.velocity.y * dt * 3) + kSkin;
    int broken = 0;
    for (int i = 0; i < boss.verticalRayCount; ++i) {
        Vector2 from = boss.raycastOrigins.topLeft +
                       Vector2(boss.velocity.x * dt + i * boss.verticalRaySpacing, 0);
        if (BreakableObject* bo = PlacedBlock(engine::Physics2D::Raycast(from, Vector2::up(), length, boss.collisionMask))) {
            breakIt(bo);
            // Counts rays that hit, not separate blocks: a block still met by the next ray is
            // passed to breakIt again.
            ++broken;
        }
    }
    return broken;
}

int HitSide(Enemy& boss, const std::function<void(BreakableObject*)>& breakIt) {
    const float dt = engine::Time::deltaTime;
    boss.UpdateRaycastOrigins();
    const float dir = boss.velocity.x * dt >= 0 ? 1.0f : -1.0f;
    const float length = std::fabs(boss.velocity.x * dt * 3) + kSkin;
    // The rays climb from the bottom corner by horizontalRaySpacing.
    const Vector2 corner = dir < 0 ? boss.raycastOrigins.bottomLeft : boss.raycastOrigins.bottomRight;
    int broken = 0;
    for (int i = 0; i < boss.horizontalRayCount; ++i) {
        Vector2 from = corner + Vector2(0, i * boss.horizontalRaySpacing);
        if (BreakableObject* bo = PlacedBlock(engine::Physics2D::Raycast(from, {dir, 0}, length, boss.collisionMask))) {
            breakIt(bo);
            ++broken;
        }
    }
    return broken;
}

}  // namespace block_rays
