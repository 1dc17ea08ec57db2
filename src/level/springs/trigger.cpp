/*
 * Casts rays from the sides of a box and turns hits on a tagged object into a flag that outlasts
 * the contact briefly. Update skips the work away from the camera, runs down the old flag and then
 * casts again; RequiredCollisions picks the sides and CollideCheck casts along one of them. Other
 * components may also call RequiredCollisions directly for an immediate answer.
 */
#include "level/springs/trigger.h"

#include "core/camera/game_camera.h"
#include "core/manager/game_manager.h"
#include "engine/physics/physics_2d.h"
#include "player/session/level_view.h"

using engine::Vector2;

void Trigger::Awake() {
    RaycastController::Awake();
    gm = GameManager::Instance.get();
    cam = gm ? gm->cam.get() : nullptr;
}

void Trigger::Update() {
    std::optional<engine::Bounds> view = level_view::CameraBox();
    // With no camera box the sensor stays inactive. Otherwise the box is widened by 3 units on
    // each side, so sensors just off screen already work.
    active = false;
    if (view) {
        engine::Bounds grown = *view;
        grown.extents.x += 3;
        grown.extents.y += 3;
        const engine::Vector3 p = transform().position();
        active = grown.Contains2D({p.x, p.y});
    }
    // An inactive sensor doesn't count down either, so triggered keeps its last value until the
    // camera returns.
    if (!active) return;
    // Expiry comes before the new cast so that a hit this frame sets the flag again. After a hit
    // triggerFrames is 1; the first frame without one lowers it to 0 and keeps the flag, the
    // second clears it.
    if (triggered) {
        if (triggerFrames <= 0) triggered = false;
        --triggerFrames;
    }
    if (RequiredCollisions(requireCollideUp, requireCollideDown, requireCollideLeft,
                           requireCollideRight)) {
        triggered = true;
        triggerFrames = 1;
    }
}

bool Trigger::RequiredCollisions(bool requireUp, bool requireDown, bool requireLeft,
                                 bool requireRight) {
    if (!requireCollideUp && !requireCollideDown && !requireCollideLeft && !requireCollideRight)
        return true;
    // The ray origins must follow the box's current position before any cast.
    UpdateRaycastOrigins();
    bool result = false;
    if (requireUp) result = CollideCheck(Dir::Up);
    if (requireDown) result = CollideCheck(Dir::Down);
    if (requireLeft) result = CollideCheck(Dir::Right);
    if (requireRight) return CollideCheck(Dir::Left);
    return result;
}

bool Trigger::CollideCheck(Dir dir) {
    rayLength = 0.0625f;
    const bool vertical = dir == Dir::Up || dir == Dir::Down;
    const int count = vertical ? verticalRayCount : horizontalRayCount;
    Vector2 origin, step, direction;
    switch (dir) {
        case Dir::Up:
            origin = raycastOrigins.topLeft;
            direction = {0, 1};
            break;
        case Dir::Down:
            origin = raycastOrigins.bottomLeft;
            direction = {0, -1};
            break;
        case Dir::Left:
            origin = raycastOrigins.bottomLeft;
            direction = {-1, 0};
            break;
        case Dir::Right:
            origin = raycastOrigins.bottomRight;
            direction = {1, 0};
            break;
    }
    step = vertical ? Vector2{verticalRaySpacing, 0} : Vector2{0, horizontalRaySpacing};
    for (int i = 0; i < count; ++i) {
        const Vector2 from = origin + step * static_cast<float>(i);
        engine::RaycastHit2D hit = engine::Physics2D::Raycast(from, direction, rayLength,
                                                              collisionMask);
        // A ray stopped by an object with another tag doesn't end the search; the remaining rays
        // are still tried.
        if (hit && hit.tag() == triggerTag) return true;
    }
    return false;
}
