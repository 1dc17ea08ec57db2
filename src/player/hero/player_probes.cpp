// The hero's look-ahead rays: gaps, steps, walls, low ceilings, slope tops, and the slide force.
#include <cmath>

#include "core/manager/game_manager.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/platform/log.h"
#include "engine/time/time.h"
#include "player/hero/player.h"

using engine::RaycastHit2D;
using engine::Time;
using engine::Vector2;
using engine::Vector3;

namespace {

// No hit counts as no cloud, so callers that need a solid hit must test for the hit as well.
bool IsCloud(const RaycastHit2D& hit) {
    return hit && hit.tag() == "Cloud";
}

}  // namespace

// Looks for a gap in front of a grounded hero. With lastMinPlatformCheck it probes with a fixed
// small step and just reports; otherwise it also stops him and starts the jump.
bool Player::CheckForEdge(bool lastMinPlatformCheck) {
    float dt = Time::unscaledDeltaTime;
    Vector2 probe =
        lastMinPlatformCheck ? Vector2(walkSpeed * facing * 0.15f, gravity * dt * 2) : velocity;
    // The downward probe refreshes the contact flags that the next test reads; without ground
    // there is no edge to find.
    CheckVertCollisions(probe * dt);
    if (!collisions.below && !collisions.onSlope && !collisions.onPlatform) return false;

    UpdateRaycastOrigins();
    Vector2 corner = facing >= 0 ? raycastOrigins.bottomRight : raycastOrigins.bottomLeft;
    // Tests the leading corner where it is now and where this frame's move takes it. Ground within
    // 0.1 below either one means no edge.
    for (int k = 0; k < 2; ++k) {
        Vector2 origin = corner + probe * dt * static_cast<float>(k);
        CastAllInto(origin, Vector2::down(), 0.1f, collisionMask, probe_.a);
        for (const RaycastHit2D& hit : probe_.a) {
            if (!IsCloud(hit) || hit.distance != 0) return false;
            // Starting inside a one-way platform: look again from above it.
            CastAllInto(origin + Vector2::up() * 0.3f, Vector2::down(), 0.4f, collisionMask,
                        probe_.b);
            for (const RaycastHit2D& high : probe_.b)
                if (IsCloud(high) && high.distance != 0) return false;
        }
    }

    // Something solid close above the next position rules out the jump. Clouds do not count, as he
    // can pass up through them.
    CastAllInto(corner + probe * dt, Vector2::up(), 0.25f, collisionMask, probe_.a);
    for (const RaycastHit2D& hit : probe_.a)
        if (!IsCloud(hit)) return false;

    float grid = gm ? gm->gridSize : 0.5f;
    // Floor less than a tile down is a step he can walk off, not a gap: with a grid of 0.5 the ray
    // reaches 0.475, so a drop of a full tile counts as a gap.
    CastAllInto(corner, Vector2::down(), grid * 0.95f, collisionMask, probe_.a);
    bool found = false;
    for (const RaycastHit2D& hit : probe_.a) {
        if (IsCloud(hit)) continue;
        // A hit at distance 0 began inside a collider and cancels floor found earlier in the list,
        // so the order of the hits matters. Surfaces too steep to stand on are not counted.
        if (hit.distance == 0)
            found = false;
        else if (SurfaceAngle(hit.normal) <= maxSlopeAngle)
            found = true;
    }
    if (found) return false;

    if (lastMinPlatformCheck) return true;
    reasonForJump = "gap";
    velocity.x = 0;
    state = "stop-jump";
    float crouchTime = gm ? gm->crouchTime : 1.5f;
    // The crouch time is passed as the clip speed. From 50 up the clip is skipped, but the state
    // still changes.
    if (crouchTime < 50) PlayAnimation(stop, true, crouchTime);
    return true;
}

// Looks for a wall half a unit above the feet. At speed 4 and a frame of 0.02 seconds he would
// move 0.08; a wall 0.02 away scales the speed by 0.25 to 1, which ends the move at the wall.
void Player::CheckOneBlockHeight() {
    float dt = Time::deltaTime;
    float s = engine::mathf::Sign(velocity.x);
    Vector2 origin =
        (s == -1 ? raycastOrigins.bottomLeft : raycastOrigins.bottomRight) + Vector2::up() * 0.5f;
    RaycastHit2D hit =
        Cast(origin, Vector2::right() * s, std::fabs(velocity.x * dt) + skinWidth, collisionMask);
    if (!hit || IsCloud(hit)) return;
    collisions.left = s == -1;
    collisions.right = s == 1;
    // End this frame's move at the step, keeping the direction of travel (a zero speed gives
    // NaN, which skips the move).
    velocity.x *= hit.distance / std::fabs(velocity.x * dt);
}

// Decides whether the obstacle ahead can be jumped. He needs a free opening in reach, no steep
// face at jump height and free room overhead; if one fails, he ends blocked.
void Player::CheckForJumpObsticle() {
    Vector2 corner = facing >= 0 ? raycastOrigins.bottomRight : raycastOrigins.bottomLeft;
    Vector2 origin = corner + Vector2::up() * (tileSize * 0.5f);
    // With a jump height of 1.2 and tiles of 0.5 there are three rows, whose rays start 0.8, 1.3
    // and 1.8 above the feet.
    int rows = engine::mathf::CeilToInt(_jumpHeight / tileSize);
    int freeRun = 0;
    int clearance = 0;
    for (int r = 1; r <= rows; ++r) {
        Vector2 o = origin + Vector2::up() * (tileSize * (static_cast<float>(r) + 0.1f));
        RaycastHit2D hit = Cast(o, Vector2::right() * facing, 0.2f, collisionMask);
        bool rowFree = !hit || SurfaceAngle(hit.normal) <= maxSlopeAngle || IsCloud(hit);
        freeRun = rowFree ? freeRun + 1 : 0;
        // He fits through two free rows in a row. If just row 1 is blocked, rows 2 and 3 are free
        // and clearance is 3; a blocked row starts the count again.
        if (freeRun == 2) {
            clearance = r;
            break;
        }
    }
    bool jump = clearance > 0;
    if (jump) {
        // The rows lie half a unit apart, above what the jump reaches: a face still there at the
        // jump's height would be jumped into for ever. The ray reaches as far as the least steep
        // wall leans back over that height.
        float lean = _jumpHeight / std::tan(maxSlopeAngle * engine::mathf::Deg2Rad);
        // For a jump height of 1.2 and a limit of 60 degrees the lean is about 0.69, so the ray is
        // about 0.89 long.
        RaycastHit2D reach = Cast(corner + Vector2::up() * _jumpHeight, Vector2::right() * facing,
                                  0.2f + lean, collisionMask);
        if (reach && !IsCloud(reach) && SurfaceAngle(reach.normal) > maxSlopeAngle) jump = false;
    }
    if (jump) {
        // The rise itself must be free: a clearance of 3 with tiles of 0.5 checks 1.5 upward from
        // the middle of the hero.
        CastAllInto(raycastOrigins.bottom + Vector2::up() * 0.2f, Vector2::up(),
                    static_cast<float>(clearance) * tileSize, collisionMask, probe_.a);
        for (const RaycastHit2D& hit : probe_.a)
            if (!IsCloud(hit)) jump = false;
    }
    if (jump) {
        reasonForJump = "wall";
        state = "stop-jump";
        float crouchTime = gm ? gm->crouchTime : 1.5f;
        if (crouchTime < 50) PlayAnimation(stop, false, crouchTime);
        return;
    }
    state = "stop-blocked";
    PlayAnimation(speedMode ? turnDetermined : crouch, false, 1);
}

// Casts up from the leading top corner at its position after this frame's move, so he stops before
// a sloping ceiling pinches him.
void Player::HitHeadOnSlope() {
    Vector2 origin = (facing == -1 ? raycastOrigins.topLeft : raycastOrigins.topRight) +
                     Vector2::right() * (velocity.x * Time::deltaTime);
    RaycastHit2D hit = Cast(origin, Vector2::up(), 0.1f, collisionMask);
    if (!hit) return;
    engine::Log::Info("hit head on slope, turn around");
    state = "stop-blocked";
    PlayAnimation(speedMode ? turnDetermined : crouch, false, 1);
}

// Launches a hero who runs off the top of a slope. It returns true once he is airborne.
bool Player::CheckForLaunch() {
    if (!collisions.onSlope) return false;
    // A normal that points the way he moves means he is going downhill, where there is nothing to
    // launch from.
    if (engine::mathf::Sign(collisions.slopeNormal.x) == engine::mathf::Sign(velocity.x))
        return false;
    UpdateRaycastOrigins();
    Vector2 origin = facing < 0 ? slopeRayOrigins.bottomLeft
                                : slopeRayOrigins.bottomRight + Vector2::up() * (tileSize * 0.05f);
    // A surface still close ahead means the slope goes on, so he has not reached its top.
    if (Cast(origin, Vector2::right() * facing, 0.2f, collisionMask)) return false;
    engine::Log::Info("should launch");
    // Steeper slopes turn more speed into height: at 45 degrees a speed of 4 gives 4 * 1 + 0.2 =
    // 4.2 upward.
    velocity.y = std::fabs(velocity.x) * (collisions.slopeAngle / 90 * 2) + 0.2f;
    collisions.below = false;
    state = "jump";
    return true;
}

// Puts the hero's origin on the first floor within 10 units below. If there is none he stays where
// he is.
void Player::SnapToFloor() {
    engine::Transform& t = transform();
    Vector3 p = t.position();
    RaycastHit2D hit = Cast(p, Vector2::down(), 10, collisionMask);
    if (hit) t.SetPosition(p - Vector3(0, hit.distance, 0));
}

// Changes the sideways speed by the slope: a pull downhill, then braking or speeding up. On flat
// ground with iceKeepVelocity set, the speed does not change.
void Player::SlidingForce() {
    float dt = Time::deltaTime;
    // This is one over the slope's tangent, so dividing by it pulls harder on steeper ground. At
    // 45 degrees it is 1, and a vertical speed of 2 adds 1.5 downhill.
    float t = std::tan((90 - collisions.slopeAngle) * engine::mathf::Deg2Rad);
    if (collisions.slopeAngle != 0) {
        // Once he has touched a slope, the kept ice speed ends and flat ground brakes him again.
        iceKeepVelocity = false;
        velocity.x +=
            engine::mathf::Sign(collisions.slopeNormal.x) * std::fabs(velocity.y) / t * 0.75f;
    } else if (!iceKeepVelocity) {
        // This braking adds to the one below: at speed 4 and a frame of 0.02 seconds, 3.6 is left
        // here and about 3.47 after both.
        velocity.x -= velocity.x * dt * 5;
    }
    // Flat ground brakes; from about 42 degrees on the slope speeds the hero up.
    if (collisions.slopeAngle == 0 && iceKeepVelocity) return;
    velocity.x -= velocity.x * dt * engine::mathf::Lerp(1.75f, -2, collisions.slopeAngle / 90);
}
