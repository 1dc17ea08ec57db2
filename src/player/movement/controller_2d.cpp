/*
 * Moves a body by casting rays along the wished movement and trimming it before it is applied.
 * Move refreshes the ray origins, clears the contact record and passes the movement by reference
 * through ClipMove: slope descent first, then the sides, then up or down, each pass working on
 * what the one before left. The record in collisions links these passes and keeps its contacts for
 * callers until the next move or test. FallUnderGravity reads it too, so it belongs before Move in
 * a frame.
 */
#include "player/movement/controller_2d.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/log.h"

using engine::RaycastHit2D;
using engine::Vector2;

namespace {

// The descent ray has no length of its own; it stops at the world's longest ray.
constexpr float kUnlimited = engine::PhysicsWorld::kMaxRayDistance;
// Rays start this far inside the body, so each cast is longer by it and each hit shorter. With a
// skin of 0.02, a hit at 0.05 leaves 0.03 to move.
constexpr float kSkin = RaycastController::skinWidth;
constexpr float kColumnWidth = 2 * RaycastController::skinWidth;

float Sign(float v) {
    return engine::mathf::Sign(v);
}
float TanDeg(float deg) {
    return std::tan(deg * engine::mathf::Deg2Rad);
}
float SinDeg(float deg) {
    return std::sin(deg * engine::mathf::Deg2Rad);
}
float CosDeg(float deg) {
    return std::cos(deg * engine::mathf::Deg2Rad);
}

bool IsTagged(const RaycastHit2D& hit, const char* tag) {
    return hit && hit.tag() == tag;
}

engine::GameObject* ObjectOf(const RaycastHit2D& hit) {
    return hit.gameObject();
}

const char* TrueFalse(bool b) {
    return b ? "True" : "False";
}

}  // namespace

void Controller2D::Start() {
    RaycastController::Start();
}

// Without a physics world this reports a miss, so the body moves unhindered.
RaycastHit2D Controller2D::Cast(Vector2 origin, Vector2 direction, float length,
                                engine::LayerMask mask) {
    engine::PhysicsWorld* world = engine::PhysicsWorld::Get();
    if (!world) return {};
    return world->Raycast(origin, direction, length, mask);
}

// The result is a shared buffer that the next CastAll overwrites; copy it before casting again.
const std::vector<RaycastHit2D>& Controller2D::CastAll(Vector2 origin, Vector2 direction,
                                                       float length, engine::LayerMask mask) {
    CastAllInto(origin, direction, length, mask, scratch_.hits);
    return scratch_.hits;
}

void Controller2D::CastAllInto(Vector2 origin, Vector2 direction, float length,
                               engine::LayerMask mask, std::vector<RaycastHit2D>& out) {
    out.clear();
    if (engine::PhysicsWorld* world = engine::PhysicsWorld::Get())
        world->RaycastAll(origin, direction, length, mask, out);
}

void Controller2D::Move(Vector2 moveAmount, bool standingOnPlatform) {
    UpdateRaycastOrigins();
    collisions.Reset();
    if (!noCollisions) ClipMove(moveAmount);
    if (heavyBlockDebug) engine::Log::Info(gameObject().name + " " + TrueFalse(collisions.below));
    engine::Transform& t = transform();
    t.SetPosition(t.position() + engine::Vector3(moveAmount.x, moveAmount.y, 0));
    // A platform's word overrides the rays: its rider counts as grounded even if no ray met the
    // floor in this move.
    if (standingOnPlatform) {
        collisions.onPlatform = true;
        collisions.below = true;
    }
    // By now this is the trimmed movement, not the one asked for.
    collisions.moveAmountOld = moveAmount;
    PostMove(moveAmount);
}

void Controller2D::ClipMove(Vector2& moveAmount) {
    // The layer change must be undone at the end, so nothing between may return early.
    if (noSelfCollisions) SelfCollisionsA();
    if (moveAmount.y < 0) DescendSlope(moveAmount);
    if (moveAmount.x != 0) {
        HorizontalCollisions(moveAmount);
        HorizontalCollisionsSlopes(moveAmount);
    }
    if (moveAmount.y != 0) {
        VerticalCollisionsSlopes(moveAmount);
        // Tested again because the slope rays may have trimmed the vertical part to zero.
        if (moveAmount.y != 0) VerticalCollisions(moveAmount);
    }
    if (noSelfCollisions) SelfCollisionsB();
}

void Controller2D::PostMove(Vector2) {}

// Nothing is moved, but the contact record is overwritten with that of the trial; callers who
// still need the last real move's contacts must save them first.
Vector2 Controller2D::GetPotentialMove(Vector2 moveAmount) {
    UpdateRaycastOrigins();
    collisions.Reset();
    if (!noCollisions) ClipMove(moveAmount);
    return moveAmount;
}

// Works on a copy, so only the contact flags come out. Origins are not refreshed and old flags are
// not cleared.
void Controller2D::CheckHorCollisions(Vector2 moveAmount) {
    HorizontalCollisions(moveAmount);
    HorizontalCollisionsSlopes(moveAmount);
}

void Controller2D::CheckVertCollisions(Vector2 moveAmount) {
    collisions.below = false;
    VerticalCollisionsSlopes(moveAmount);
    VerticalCollisions(moveAmount);
}

// Puts the body on layer 0 so that its own rays pass it by, which needs a collisionMask without
// that layer. Calls must come in pairs: a second one before SelfCollisionsB would save 0 as the
// old layer.
void Controller2D::SelfCollisionsA() {
    oldSelfLayer = gameObject().layer();
    gameObject().SetLayer(0);
}

void Controller2D::SelfCollisionsB() {
    gameObject().SetLayer(oldSelfLayer);
}

void Controller2D::DescendSlope(Vector2& moveAmount) {
    float dirX = Sign(moveAmount.x);
    float length = std::fabs(moveAmount.y) + kSkin;
    RaycastHit2D steep[2] = {
        Cast(raycastOrigins.bottomLeft, Vector2::down(), length, collisionMask),
        Cast(raycastOrigins.bottomRight, Vector2::down(), length, collisionMask)};
    for (const RaycastHit2D& hit : steep) {
        // A level floor, whose normal is straight up, is left out here. A miss may get through,
        // but SlideDownMaxSlope rejects it.
        Vector2 d = hit.normal - Vector2::up();
        if (d.sqrMagnitude() >= 1e-10f) SlideDownMaxSlope(hit, moveAmount);
    }
    // Sliding down a too steep slope takes precedence over walking down a gentle one.
    if (collisions.slidingDownMaxSlope) return;

    // The rear foot is used, since going downhill it is the one nearest the slope.
    Vector2 origin = dirX == -1 ? slopeRayOrigins.bottomRight : slopeRayOrigins.bottomLeft;
    RaycastHit2D hit = Cast(origin, Vector2::down(), kUnlimited, collisionMask);
    if (!hit) return;
    float a = SurfaceAngle(hit.normal);
    if (a == 0 || a > maxSlopeAngle || Sign(hit.normal.x) != dirX) return;
    // The ray is very long, so its hit counts only if the slope is within the drop of this step:
    // at 45 degrees and 0.1 across, no more than 0.1 down. Farther away, the body is in the air.
    if (hit.distance - kSkin > TanDeg(a) * std::fabs(moveAmount.x)) return;
    float d = std::fabs(moveAmount.x);
    // Turns the step along the slope without changing its length: 0.1 at 45 degrees becomes about
    // 0.071 across and 0.071 down. The drop is added to the fall already there.
    moveAmount.x = CosDeg(a) * d * Sign(moveAmount.x);
    moveAmount.y -= SinDeg(a) * d;
    collisions.descendingSlope = true;
    collisions.below = true;
    collisions.slopeAngle = a;
    collisions.slopeNormal = hit.normal;
    collisions.onSlope = true;
    collisions.standingOn = ObjectOf(hit);
}

void Controller2D::SlideDownMaxSlope(const RaycastHit2D& hit, Vector2& moveAmount) {
    if (!hit) return;
    float a = SurfaceAngle(hit.normal);
    if (a <= maxSlopeAngle) return;
    // The fall left after reaching the surface becomes sideways movement. At 60 degrees, with a
    // fall of 0.5, a hit at 0.1 and a normal x of 0.866, that is 0.866 * 0.4 / 1.732 = 0.2.
    moveAmount.x = hit.normal.x * (std::fabs(moveAmount.y) - hit.distance) / TanDeg(a);
    collisions.slidingDownMaxSlope = true;
    collisions.slopeAngle = a;
    collisions.slopeNormal = hit.normal;
    collisions.onSlope = true;
}

// Handles walls only: surfaces no steeper than maxSlopeAngle are left to the slope pass. Clouds
// never block sideways.
void Controller2D::HorizontalCollisions(Vector2& moveAmount) {
    if (horizontalRayCount <= 0) return;
    float dirX = Sign(moveAmount.x);
    float length = std::fabs(moveAmount.x) + kSkin;
    Vector2 base = dirX == -1 ? raycastOrigins.bottomLeft : raycastOrigins.bottomRight;
    for (int i = 0; i < horizontalRayCount; ++i) {
        Vector2 origin = base + Vector2::up() * (horizontalRaySpacing * static_cast<float>(i));
        RaycastHit2D hit = Cast(origin, Vector2::right() * dirX, length, collisionMask);
        if (!hit || IsTagged(hit, "Cloud")) continue;
        float a = SurfaceAngle(hit.normal);
        // A distance of zero means the ray began inside a collider, which gives no usable gap.
        if (a > maxSlopeAngle && hit.distance != 0) {
            moveAmount.x = (hit.distance - kSkin) * dirX;
            // Later rays reach only as far as this wall, so a farther one can't loosen the limit.
            length = hit.distance;
            collisions.left = dirX == -1;
            collisions.right = dirX == 1;
        }
    }
}

void Controller2D::HorizontalCollisionsSlopes(Vector2& moveAmount) {
    if (horizontalRayCount <= 0) return;
    float dirX = Sign(moveAmount.x);
    float length = std::fabs(moveAmount.x) + kSkin;
    Vector2 base = dirX == -1 ? slopeRayOrigins.bottomLeft : slopeRayOrigins.bottomRight;
    for (int i = 0; i < horizontalRayCount; ++i) {
        Vector2 origin = base + Vector2::up() * (horizontalRaySpacing * static_cast<float>(i));
        RaycastHit2D hit = Cast(origin, Vector2::right() * dirX, length, collisionMask);
        if (!hit || IsTagged(hit, "Cloud") || IsTagged(hit, "Rope") || hit.distance == 0) continue;
        float a = SurfaceAngle(hit.normal);
        // Only the lowest ray may start a climb. For a move of 0.3 with a new slope 0.1 away, 0.2
        // is turned uphill and the 0.1 is added back afterwards.
        if (i == 0 && a <= maxSlopeAngle) {
            // First move up to where a new slope starts, then climb with the rest.
            float s = 0;
            if (a != collisions.slopeAngleOld) {
                s = hit.distance - kSkin;
                moveAmount.x -= s * dirX;
            }
            ClimbSlope(moveAmount, a, hit.normal);
            if (collisions.below) collisions.standingOn = ObjectOf(hit);
            moveAmount.x += s * dirX;
        }
        // A gentle slope also stops the body like a wall if ClimbSlope declined because it was
        // rising faster.
        if (!collisions.climbingSlope || a > maxSlopeAngle) {
            moveAmount.x = (hit.distance - kSkin) * dirX;
            length = hit.distance;
            collisions.left = dirX == -1;
            collisions.right = dirX == 1;
        }
    }
}

void Controller2D::ClimbSlope(Vector2& moveAmount, float slopeAngle, Vector2 slopeNormal) {
    float d = std::fabs(moveAmount.x);
    // A step of 0.2 at 30 degrees becomes 0.1 up and about 0.173 across, so walking speed along
    // the surface stays the same.
    float climbY = SinDeg(slopeAngle) * d;
    if (moveAmount.y > climbY) return;  // already rising faster, as in a jump
    moveAmount.y = climbY;
    moveAmount.x = CosDeg(slopeAngle) * d * Sign(moveAmount.x);
    // The body moves upward here, so the downward rays won't report the ground; it is marked by
    // hand.
    collisions.below = true;
    collisions.climbingSlope = true;
    collisions.slopeAngle = slopeAngle;
    collisions.slopeNormal = slopeNormal;
    collisions.onSlope = true;
}

void Controller2D::OnSlopeData(float slopeAngle, Vector2 slopeNormal) {
    collisions.slopeAngle = slopeAngle;
    collisions.slopeNormal = slopeNormal;
    collisions.onSlope = true;
}

// Casts two rays close together, from where the sideways part of the move will have taken them,
// and lets the body rest on a slope at that narrow column.
void Controller2D::VerticalCollisionsSlopes(Vector2& moveAmount) {
    float dirY = Sign(moveAmount.y);
    float length = std::fabs(moveAmount.y) + kSkin;
    Vector2 base = dirY == -1 ? slopeRayOrigins.bottomLeft : slopeRayOrigins.topLeft;
    for (int k = 0; k < 2; ++k) {
        Vector2 origin =
            base + Vector2::right() * (moveAmount.x + static_cast<float>(k) * kColumnWidth);
        RaycastHit2D hit = Cast(origin, Vector2::up() * dirY, length, collisionMask);
        if (!hit) continue;
        if (heavyBlockDebug) engine::Log::Info("hit slope " + ObjectOf(hit)->name);
        if (IsTagged(hit, "Cloud")) continue;
        float before = moveAmount.y;
        moveAmount.y = (hit.distance - kSkin) * dirY;
        length = hit.distance;
        // If something cuts the climb short, the sideways part shrinks with it to stay on the
        // slope: 0.1 up at 45 degrees allows 0.1 across.
        if (collisions.climbingSlope)
            moveAmount.x = moveAmount.y / TanDeg(collisions.slopeAngle) * Sign(moveAmount.x);
        collisions.above = dirY == 1;
        collisions.below = dirY == -1;
        if (dirY == -1) collisions.standingOn = ObjectOf(hit);
        float a = SurfaceAngle(hit.normal);
        if (a > 0) OnSlopeData(a, hit.normal);
        if (heavyBlockDebug) {
            engine::Log::Info("was: " + std::to_string(before));
            engine::Log::Info("now: " + std::to_string(moveAmount.y));
            engine::Log::Info(std::string("collisions below: ") + TrueFalse(collisions.below));
        }
    }
    if (!collisions.climbingSlope) return;
    // The slope may change within this move: look ahead from the column's raised leading corner.
    float dirX = Sign(moveAmount.x);
    float sideLength = std::fabs(moveAmount.x) + kSkin;
    Vector2 origin = (dirX == -1 ? slopeRayOrigins.bottomLeft : slopeRayOrigins.bottomRight) +
                     Vector2::up() * moveAmount.y;
    RaycastHit2D hit = Cast(origin, Vector2::right() * dirX, sideLength, collisionMask);
    if (!hit) return;
    float a = SurfaceAngle(hit.normal);
    // At a change of slope the move ends at the new surface, and its angle is recorded in place of
    // the old one.
    if (a != collisions.slopeAngle) {
        moveAmount.x = (hit.distance - kSkin) * dirX;
        OnSlopeData(a, hit.normal);
    }
}

void Controller2D::VerticalCollisions(Vector2& moveAmount) {
    if (verticalRayCount <= 0) return;
    float dirY = Sign(moveAmount.y);
    float length = std::fabs(moveAmount.y) + kSkin;
    Vector2 base = dirY == -1 ? raycastOrigins.bottomLeft : raycastOrigins.topLeft;
    for (int i = 0; i < verticalRayCount; ++i) {
        Vector2 origin =
            base + Vector2::right() * (verticalRaySpacing * static_cast<float>(i) + moveAmount.x);
        // The slope test below casts rays of its own; keep this ray's hits apart from its buffer.
        scratch_.edgeHits = CastAll(origin, Vector2::up() * dirY, length, collisionMask);
        // All hits along the ray are looked at, because a skipped cloud or slope may lie in front
        // of a real floor or ceiling.
        for (const RaycastHit2D& hit : scratch_.edgeHits) {
            if (!hit || hit.distance == 0) continue;
            // Clouds let a rising body through and carry a falling one.
            if (dirY > 0 && IsTagged(hit, "Cloud")) continue;
            float a = SurfaceAngle(hit.normal);
            if (a != 0 && a <= maxSlopeAngle) continue;  // slopes belong to the column rays
            // While a walkable slope is about to take the body, level floor met by these wider
            // rays must not hold it up above that slope.
            if (dirY < 0 &&
                ((!collisions.below && WillBeOnSlope(moveAmount)) || collisions.descendingSlope))
                continue;
            moveAmount.y = (hit.distance - kSkin) * dirY;
            length = hit.distance;
            if (collisions.climbingSlope)
                moveAmount.x = moveAmount.y / TanDeg(collisions.slopeAngle) * Sign(moveAmount.x);
            collisions.below = dirY == -1;
            collisions.above = dirY == 1;
            if (dirY == -1) collisions.standingOn = ObjectOf(hit);
            // A ceiling hit has just cleared the ground flag, but a climbing body still stands on
            // its slope.
            if (collisions.climbingSlope) collisions.below = true;
        }
    }
}

// Looks from the rear foot, shifted by the sideways move and raised by the skin, for a walkable
// slope within 0.25 below. It goes through CastAll and so overwrites the shared buffer.
bool Controller2D::WillBeOnSlope(Vector2 moveAmount) {
    float dirX = Sign(moveAmount.x);
    Vector2 origin = (dirX == -1 ? slopeRayOrigins.bottomRight : slopeRayOrigins.bottomLeft) +
                     Vector2::up() * kSkin + Vector2::right() * moveAmount.x;
    for (const RaycastHit2D& hit : CastAll(origin, Vector2::down(), 0.25f, collisionMask)) {
        float a = SurfaceAngle(hit.normal);
        if (a != 0 && a <= maxSlopeAngle && hit.distance != 0) return true;
    }
    return false;
}

void FallUnderGravity(Vector2& velocity, const RaycastController::CollisionInfo& collisions,
                      float gravity, float dt) {
    // Contact with floor or ceiling ends the vertical speed, so gravity doesn't pile up at rest.
    // The one frame of gravity added last keeps a small fall, which makes the next Move look for
    // the ground.
    if (collisions.above || collisions.below) {
        // On a too steep slope part of the pull is taken back, and speed builds up more slowly.
        // With gravity -10, a normal y of 0.5 and dt 0.1, the change is +0.5 - 1 = -0.5.
        if (collisions.slidingDownMaxSlope)
            velocity.y -= collisions.slopeNormal.y * gravity * dt;
        else
            velocity.y = 0;
    }
    velocity.y += gravity * dt;
}
