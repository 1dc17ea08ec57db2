/*
 * Measures a body's box collider and turns it into ray counts, gaps and starting points for the
 * classes that cast the rays. Awake finds the collider and Start fixes counts and spacing.
 * UpdateRaycastOrigins has to run again after a move and before the next cast, since the origins
 * are world positions. The sizes and origins all come from ShrunkBox, so they agree on the same
 * skin.
 */
#include "player/movement/raycast_controller.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/platform/log.h"

using engine::Vector2;

void RaycastController::CollisionInfo::Reset() {
    onPlatform = above = below = left = right = false;
    climbingSlope = descendingSlope = slidingDownMaxSlope = onSlope = false;
    // The old angle must be saved before the current one is cleared, or the last move's slope is
    // lost. moveAmountOld is left as it was.
    slopeAngleOld = slopeAngle;
    slopeAngle = 0;
    slopeNormal = Vector2::zero();
    standingOn.reset();
}

int RayCountFor(float length, float spacing) {
    // A box one unit high loses two skins and measures 0.9375; at 0.1 apart that rounds to 9 rays,
    // which then sit about 0.117 apart.
    int n = engine::mathf::RoundToInt(length / spacing);
    // Fewer than two rays would put a side's rays nowhere (division by zero below).
    return n < 2 ? 2 : n;
}

float SurfaceAngle(Vector2 normal) {
    float len = normal.magnitude();
    if (len < 1e-15f) return 0;
    // Rounding can carry the quotient just past 1, where acos gives NaN.
    float c = engine::mathf::Clamp(normal.y / len, -1.0f, 1.0f);
    return std::acos(c) * engine::mathf::Rad2Deg;
}

void RaycastController::Awake() {
    collider2d = GetComponent<engine::BoxCollider2D>();
}

void RaycastController::Start() {
    CalculateRaySpacing();
}

void RaycastController::Move(Vector2, bool) {}

void RaycastController::ShrunkBox(Vector2& min, Vector2& max) const {
    if (engine::BoxCollider2D* box = collider2d.get()) {
        engine::Bounds b = box->bounds();
        min = Vector2(b.min()) + Vector2(skinWidth, skinWidth);
        max = Vector2(b.max()) - Vector2(skinWidth, skinWidth);
    } else {
        min = max = transform().position();
    }
}

void RaycastController::CalculateRaySpacing() {
    if (!collider2d)
        engine::Log::Warning(gameObject().name + ": a ray-cast body needs a box collider");
    Vector2 min, max;
    ShrunkBox(min, max);
    Vector2 size = max - min;
    horizontalRayCount = RayCountFor(size.y, distBetweenRays);
    verticalRayCount = RayCountFor(size.x, distBetweenRays);
    SpacingFromCounts(size);
}

// Sets the counts by hand and refits the gaps to them; the next CalculateRaySpacing replaces both.
void RaycastController::NewRayCount(int vert, int hor) {
    verticalRayCount = vert < 2 ? 2 : vert;
    horizontalRayCount = hor < 2 ? 2 : hor;
    Vector2 min, max;
    ShrunkBox(min, max);
    SpacingFromCounts(max - min);
}

void RaycastController::SpacingFromCounts(Vector2 size) {
    // A side with n rays has n - 1 gaps, so both counts must already be at least 2 here.
    horizontalRaySpacing = size.y / static_cast<float>(horizontalRayCount - 1);
    verticalRaySpacing = size.x / static_cast<float>(verticalRayCount - 1);
}

namespace {

void OriginsOf(Vector2 min, Vector2 max, RaycastController::RaycastOrigins& o) {
    o.bottomLeft = min;
    o.bottomRight = {max.x, min.y};
    o.topLeft = {min.x, max.y};
    o.topRight = max;
    float cx = (min.x + max.x) * 0.5f;
    o.top = {cx, max.y};
    o.bottom = {cx, min.y};
}

}  // namespace

void RaycastController::UpdateRaycastOrigins() {
    Vector2 min, max;
    ShrunkBox(min, max);
    OriginsOf(min, max, raycastOrigins);
    UpdateSlopeRayOrigins();
}

void RaycastController::UpdateSlopeRayOrigins() {
    Vector2 min, max;
    ShrunkBox(min, max);
    // A column two skins wide around the centre line: slopes meet the body's middle, not its
    // corners.
    float cx = (min.x + max.x) * 0.5f;
    OriginsOf({cx - skinWidth, min.y}, {cx + skinWidth, max.y}, slopeRayOrigins);
}
