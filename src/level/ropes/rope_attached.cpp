/*
 * Couples a simulated rope to a platform in both directions. Update decides whether the two run at
 * all; the after-frame pass then calls AttachToObjects once per constraint pass, where
 * AttachedEnds either moves the rope's last point to the platform or leaves it to the simulation.
 * The chosen point is kept in platformGoalPos for GetGoalPos to hand out. PostLateUpdate finally
 * caps the distance between the two end objects. Awake must have run first, since it finds the
 * platform and the handle and sets maxDist.
 */
#include "level/ropes/rope_attached.h"

#include "core/camera/game_camera.h"
#include "core/manager/game_manager.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "level/grab/dragable_platform.h"
#include "level/grab/grabbale_object.h"

using engine::Vector2;
using engine::Vector3;

void RopeAttached::Awake() {
    if (constrainEndObject && endTwoAttach) {
        grabbale = endTwoAttach->GetComponent<GrabbaleObject>();
        platform = endTwoAttach->GetComponent<DragablePlatform>();
        // The handle's rope is this one unless the level said otherwise.
        if (GrabbaleObject* g = grabbale.get(); g && !g->rope) g->rope = this;
    }
    // The rope's reach: 7 segments of 0.5 give 3.5.
    maxDist = segmentDistance * static_cast<float>(totalSegments);
}

void RopeAttached::Start() {
    RunStartRoutine();
    gm = GameManager::Instance.get();
    if (!endOneAttach || !endTwoAttach) return;
    const Vector2 a(endOneAttach->transform().position());
    const Vector2 b(endTwoAttach->transform().position());
    const float count = static_cast<float>(ropeSegments.size());
    for (size_t k = 0; k < ropeSegments.size(); ++k) {
        // Spreads the points evenly from end one towards end two, replacing the layout of
        // BuildRope. Dividing by the count stops the last point one share short: with 7 points it
        // sits at 6/7 of the way. The new points carry no velocity, as both positions start equal.
        const float t = engine::mathf::Clamp01(static_cast<float>(k) / count);
        ropeSegments[k] = RopeSegment(a + (b - a) * t);
    }
    if (!segmentSprites.empty() && segmentSprites.back())
        if (auto* sr = segmentSprites.back()->GetComponent<engine::SpriteRenderer>())
            sr->SetEnabled(false);
}

void RopeAttached::Update() {
    const bool r = CheckRangeActivation(7.5f);
    DragablePlatform* p = platform.get();
    // Read before the platform's flag is overwritten, so a platform that was inactive wakes one
    // Update ahead of its rope. Without a platform the rope's own flag ends up false.
    const bool wasActive = p && p->active;
    if (p) p->active = r;
    active = r && wasActive;
}

// True while either end's box, sized by addedBuffer, meets the camera's view. Without a camera
// both ends count as out of view.
bool RopeAttached::CheckRangeActivation(float addedBuffer) {
    GameCamera* camera = gm && gm->cam ? gm->cam.get() : nullptr;
    if (!camera)
        camera = GameManager::Instance && GameManager::Instance->cam
                     ? GameManager::Instance->cam.get()
                     : nullptr;
    bool inView = false;
    if (camera) {
        const engine::Bounds view = camera->GetCamBounds2D(0);
        for (const engine::Ref<engine::GameObject>& end : {endOneAttach, endTwoAttach}) {
            if (!end) continue;
            const Vector3 c = end->transform().position();
            const engine::Bounds box{{c.x, c.y, 0}, {addedBuffer * 0.5f, addedBuffer * 0.5f, 0}};
            if (box.Intersects2D(view)) {
                inView = true;
                break;
            }
        }
    }
    if (inView) {
        cooldownTimer = activeCooldown;
        return true;
    }
    // Only a running rope uses up the grace time; a sleeping one stays asleep and has its timer
    // refilled. With a cooldown of 1 and frames of 0.02 s, it runs on for about 50 more calls.
    if (active) {
        cooldownTimer -= engine::Time::deltaTime;
        return cooldownTimer > 0;
    }
    cooldownTimer = activeCooldown;
    return false;
}

void RopeAttached::AttachToObjects() {
    if (ropeSegments.empty()) return;
    const bool endTwo = static_cast<bool>(endTwoAttach);
    // The base pins end two straight to its object; here the platform's reach decides.
    engine::Ref<engine::GameObject> keep = endTwoAttach;
    // Emptied only for the base call and restored right after, because AttachedEnds needs it
    // again.
    endTwoAttach = nullptr;
    Rope::AttachToObjects();
    endTwoAttach = keep;
    if (endTwo) AttachedEnds({0, -0.1f}, false);
}

// Projects the position onto the circle of radius maxDist around the first point. With the first
// point at (0, 0) and a reach of 3.5, (0, -5) becomes (0, -3.5).
Vector2 RopeAttached::GetNearestOkPoint(Vector2 platformPos) const {
    const Vector2 first = ropeSegments.empty() ? Vector2::zero() : ropeSegments.front().posNow;
    return first + (platformPos - first).normalized() * maxDist;
}

// Picks where the rope's last point belongs. A held or standing platform leads and the rope end
// follows it within reach; otherwise the end keeps its simulated place and becomes the platform's
// goal. pMove offsets the platform's position before the reach is measured.
void RopeAttached::AttachedEnds(Vector2 pMove, bool platformCacl) {
    if (ropeSegments.empty() || !endTwoAttach) return;
    const int lastIndex = std::min(numSegments, static_cast<int>(ropeSegments.size())) - 1;
    if (lastIndex < 0) return;
    RopeSegment& last = ropeSegments[static_cast<size_t>(lastIndex)];
    const Vector2 first = ropeSegments.front().posNow;
    const Vector2 end = last.posNow;
    const Vector2 target = Vector2(endTwoAttach->transform().position()) + pMove;
    const float reach = (target - first).magnitude();
    DragablePlatform* p = platform.get();
    // Has to come before collisions.below is read, which decides between standing and dangling.
    if (p) p->VerticalCollisions(pMove.x, pMove.y);
    const auto withinReach = [&] { return reach <= maxDist ? target : GetNearestOkPoint(target); };
    Vector2 next;
    if (grabbale && grabbale->held) {
        next = withinReach();
    } else {
        const bool standing = p && p->collisions.below;
        endObjectDangles = !standing;
        if (standing) {
            next = withinReach();
        } else {
            next = end;
            if (platformCacl && p) {
                // The sideways way from the platform to the rope end. If the platform is blocked
                // on that side, the end keeps the platform's x, so the goal does not lead into the
                // obstacle.
                const float dx = end.x - target.x;
                p->HorizontalCollisions(dx, 0);
                if ((dx > 0 && p->collisions.right) || (dx < 0 && p->collisions.left))
                    next.x = target.x;
            }
            drawLastChainPos = next;
            drawLastPlatpos = target;
        }
    }
    last.posNow = next;
    platformGoalPos = next;
}

void RopeAttached::PostLateUpdate() {
    if (!endOneAttach || !endTwoAttach) return;
    // Half a unit of slack beyond the reach, 4 for a reach of 3.5, so this hard stop acts only
    // when the softer limit above was overrun.
    const float limit = segmentDistance * static_cast<float>(totalSegments) + 0.5f;
    const Vector3 a = endOneAttach->transform().position();
    const Vector3 b = endTwoAttach->transform().position();
    if (Vector3::Distance(a, b) > limit)
        endTwoAttach->transform().SetPosition(a + (b - a).normalized() * limit);
}
