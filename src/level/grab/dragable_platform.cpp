/*
 * Works out each frame's move for a platform dragged by its handle, and offers contact probes that
 * only set flags. The move is decided in layers, each replacing the one before: sinking, then the
 * held goal, then the rope. The construction variant changes two of these steps through HeldMove
 * and FollowsRope. Camera speed and the stage's turn are handled after the move is settled.
 */
#include "level/grab/dragable_platform.h"

#include <cmath>

#include "core/camera/game_camera.h"
#include "core/manager/game_manager.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/physics/physics_2d.h"
#include "level/grab/grabbale_object.h"
#include "level/ropes/rope_attached.h"
#include "player/hero/player.h"

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kSinkPerFrame = 0.05f;

}  // namespace

void DragablePlatform::Start() {
    PlatformController::Start();
    // A handle already assigned is kept; otherwise the one on this object is used.
    if (!grab) grab = GetComponent<GrabbaleObject>();
    gm = GameManager::Instance.get();
}

bool DragablePlatform::IsGrabbed() const {
    return grab && grab->held;
}

Vector2 DragablePlatform::HeldMove(Vector2 goal) const {
    return goal - Vector2(transform().position());
}

Vector2 DragableConstructionPlatform::HeldMove(Vector2 goal) const {
    // The zero also replaces the sink, so a held construction platform keeps its height. At (2, 3)
    // with a goal of (5, 4) it moves (3, 0), where the plain one moves (3, 1).
    return {goal.x - transform().position().x, 0};
}

bool DragableConstructionPlatform::FollowsRope() const {
    return IsGrabbed();
}

void DragablePlatform::UpdateOverride(Vector2& moveAmount) {
    // A fixed step per frame, not scaled by time: at 60 frames a second it comes to 3 units a
    // second.
    moveAmount = {0, -kSinkPerFrame};
    GrabbaleObject* g = grab.get();
    if (g && g->held) moveAmount = HeldMove(g->goalPos);
    if (RopeAttached* r = g ? g->rope.get() : nullptr; r && FollowsRope()) {
        // The rope is given the wanted move first, and its goal is read afterwards; that goal then
        // replaces the move on both axes.
        r->AttachedEnds(moveAmount, true);
        moveAmount = r->GetGoalPos() - Vector2(transform().position());
    }
    AfterFollow();
}

void DragablePlatform::AfterFollow() {
    Player* hero = player ? player.get() : Player::Instance.get();
    const bool bubble = hero && hero->state == "easyBubble";
    GameCamera* camera = gm && gm->cam ? gm->cam.get() : gameCamera.get();
    // cameraSlowOn remembers the ride, so the camera is set back to 1 once when it ends and not on
    // every frame without a rider. In "easyBubble" the percentage is left alone, though the flag
    // still changes.
    if (playerIsPassenger) {
        if (camera && !bubble) camera->cameraMovePercent = 0.35f;
        cameraSlowOn = true;
    } else if (cameraSlowOn) {
        if (camera && !bubble) camera->cameraMovePercent = 1;
        cameraSlowOn = false;
    }
    if (dontRotateWithStage) {
        engine::Transform* parent = transform().parent();
        engine::Transform* grand = parent ? parent->parent() : nullptr;
        // Cancels the grandparent's turn only: at 90 degrees there, this gets -90. A turn of the
        // direct parent still shows.
        if (grand) transform().SetLocalEulerAngles(grand->localEulerAngles() * -1.0f);
    }
}

void DragablePlatform::VerticalCollisions(float moveAmount_x, float moveAmount_y) {
    UpdateRaycastOrigins();
    // Clears the flags of both axes, while the horizontal probe clears none. Call this one first,
    // or the side contacts are lost.
    collisions.Reset();
    const float dir = engine::mathf::Sign(moveAmount_y);
    const float length = std::fabs(moveAmount_y) + skinWidth;
    for (int i = 0; i < verticalRayCount; ++i) {
        Vector2 origin = dir < 0 ? raycastOrigins.bottomLeft : raycastOrigins.topLeft;
        // The rays start where the sideways move will have taken the platform.
        origin += Vector2::right() * (verticalRaySpacing * static_cast<float>(i) + moveAmount_x);
        engine::Physics2D::RaycastNonAlloc(origin, Vector2::up() * dir, length, collisionMask,
                                           *hits_);
        for (const engine::RaycastHit2D& hit : *hits_) {
            if (&hit.collider->gameObject() == &gameObject()) continue;
            if (dir > 0 && hit.collider->gameObject().CompareTag("Cloud")) continue;
            const float angle = Vector2::Angle(hit.normal, Vector2::up());
            // A flat floor gives 0 degrees and a ceiling 180, and both count. A slope of 30, a
            // wall at 90 or a ray starting inside a collider ends the whole probe, keeping the
            // flags set so far.
            if ((angle != 0 && angle <= 90) || hit.distance == 0) return;
            if (dir < 0)
                collisions.below = true;
            else
                collisions.above = true;
        }
    }
}

void DragablePlatform::HorizontalCollisions(float moveAmount_x, float moveAmount_y) {
    (void)moveAmount_y;
    UpdateRaycastOrigins();
    const float dir = engine::mathf::Sign(moveAmount_x);
    float length = std::fabs(moveAmount_x) + skinWidth;
    for (int i = 0; i < horizontalRayCount; ++i) {
        Vector2 origin = dir < 0 ? raycastOrigins.bottomLeft : raycastOrigins.bottomRight;
        origin += Vector2::up() * (horizontalRaySpacing * static_cast<float>(i));
        const engine::RaycastHit2D hit =
            engine::Physics2D::Raycast(origin, Vector2::right() * dir, length, collisionMask);
        if (!hit || &hit.collider->gameObject() == &gameObject()) continue;
        if (hit.collider->gameObject().CompareTag("Cloud") || hit.distance == 0) continue;
        // Later rays reach no farther than the nearest contact so far.
        length = hit.distance;
        if (dir > 0)
            collisions.right = true;
        else
            collisions.left = true;
    }
}
