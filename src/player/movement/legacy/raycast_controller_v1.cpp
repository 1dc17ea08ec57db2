/*
 * Works out where rays start on the edges of a box collider and how far apart they sit. Awake
 * finds the collider, Start derives counts and spacing from its bounds, and UpdateRaycastOrigins
 * refreshes the corner points, which go stale as soon as the body moves.
 */
#include "player/movement/legacy/raycast_controller_v1.h"

#include "engine/physics/box_collider_2d.h"
#include "player/movement/raycast_controller.h"

using engine::Vector2;

namespace {

void ShrunkBox(const engine::BoxCollider2D* box, Vector2 fallback, Vector2& min, Vector2& max) {
    if (!box) {
        // Without a collider both corners fall on the fallback point, so the size is zero and each
        // side gets two rays with zero spacing.
        min = max = fallback;
        return;
    }
    engine::Bounds b = box->bounds();
    Vector2 skin(RaycastControllerv1::skinWidth, RaycastControllerv1::skinWidth);
    min = Vector2(b.min()) + skin;
    max = Vector2(b.max()) - skin;
}

}  // namespace

void RaycastControllerv1::Awake() {
    col = GetComponent<engine::BoxCollider2D>();
}

void RaycastControllerv1::Start() {
    CalculateRaySpacing();
    // The full height, without the skin taken off; it is read once here, so a later resize is not
    // followed.
    if (engine::BoxCollider2D* box = col.get()) raycastOrigins.boxHeight = box->bounds().size().y;
}

void RaycastControllerv1::CalculateRaySpacing() {
    Vector2 min, max;
    ShrunkBox(col.get(), transform().position(), min, max);
    Vector2 size = max - min;
    horizontalRayCount = RayCountFor(size.y, distBetweenRays);
    verticalRayCount = RayCountFor(size.x, distBetweenRays);
    horizontalRaySpacing = size.y / static_cast<float>(horizontalRayCount - 1);
    verticalRaySpacing = size.x / static_cast<float>(verticalRayCount - 1);
}

void RaycastControllerv1::UpdateRaycastOrigins() {
    Vector2 min, max;
    ShrunkBox(col.get(), transform().position(), min, max);
    raycastOrigins.bottomLeft = min;
    raycastOrigins.bottomRight = {max.x, min.y};
    raycastOrigins.topLeft = {min.x, max.y};
    raycastOrigins.topRight = max;
    float cx = (min.x + max.x) * 0.5f;
    raycastOrigins.top = {cx, max.y};
    raycastOrigins.bottom = {cx, min.y};
}
