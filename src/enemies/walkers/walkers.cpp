// The walking rule of each ground enemy, run by the enemy driver after gravity, before the move.
#include "enemies/walkers/walkers.h"

#include <cmath>

#include "core/math/game_math.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/time/time.h"
#include "player/hero/player.h"

using engine::Time;
using engine::Vector2;

namespace {

// Fallen out of the level: nothing brings these back.
constexpr float kRemoveBelowY = -100;

void SetAnimSpeed(Enemy& e, float s) {
    if (engine::Animator* a = e.anim.get()) a->speed = s;
}

// False for an unset clip, a missing animator or a clip that has ended. The squish states below
// rest on this: an enemy without a squishClip never enters "squished".
bool PlayingClip(const Enemy& e, const Enemy::Clip& clip) {
    engine::Animator* a = e.anim.get();
    return a && clip && a->currentClip() == clip && a->IsPlaying();
}

}  // namespace

void EnemyWalking::States() {
    velocity.x = facing * speed;
    if (CheckObsticleForward()) FlipFacing();
    // After the obstacle turn, so the ledge probe looks the new way.
    if (stopAtEdges && CheckForEdge(0) && collisions.below) FlipFacing();
}

void EnemyToySoldier::Start() {
    // Set before Enemy::Start so that the base's start-up already finds the value.
    shrinkColliderBy = 0.5f;
    Enemy::Start();
    SetAnimSpeed(*this, animationSpeed);
}

void EnemyToySoldier::States() {
    velocity.x = facing * speed;
    if (CheckObsticleForwardSimple()) FlipFacing();
    if (CheckForEdge(0) && collisions.below) FlipFacing();
}

void EnemyTribe::Start() {
    shrinkColliderBy = 0.6f;
    Enemy::Start();
    SetAnimSpeed(*this, animationSpeed);
}

void EnemyTribe::States() {
    // One timer serves both states: the walking time left in "normal" and the pause left in
    // "idle". With the defaults it starts at 0, so the first frame takes it below zero and the
    // enemy idles 1 s before its first 2 s walk.
    timer -= Time::deltaTime;
    if (state == "normal") {
        PlayAnim(defaultClip);
        velocity.x = facing * speed;
        if (CheckObsticleForwardSimple()) {
            FlipFacing();
            timer = idleTimeMax;
            state = "idle";
        }
        if (CheckForEdge(0) && collisions.below) {
            FlipFacing();
            timer = idleTimeMax;
            state = "idle";
        } else if (timer < 0) {
            // The walk simply ran out here, so it pauses without turning and later goes on the
            // same way.
            timer = idleTimeMax;
            state = "idle";
        }
    }
    // A separate if, not an else: a switch to "idle" made just above is handled in this same
    // frame, which zeroes the speed before the move.
    if (state == "idle") {
        PlayAnim(idle);
        velocity.x = 0;
        if (timer < 0) {
            state = "normal";
            timer = walkTime;
        }
    }
    if (transform().position().y < kRemoveBelowY) engine::Destroy(&gameObject());
}

void EnemyChick::States() {
    if (transform().position().y < kRemoveBelowY) {
        engine::Destroy(&gameObject());
        return;
    }
    if (Player* hero = player.get(); hero && hero->state == "win") {
        velocity.x = 0;
        return;
    }
    // Only its own blocked move turns it: it does not look for other enemies.
    bool blocked = (velocity.x > 0 && collisions.right) || (velocity.x < 0 && collisions.left);
    // blocked had to be worked out before this line, because it compares the wall flags with the
    // velocity that led to them.
    velocity.x = facing * speed;
    if (blocked) {
        FlipFacing();
        velocity.x = facing * speed;
    }
    if (dontFallOffEdge && CheckForEdge(0) && collisions.below) {
        FlipFacing();
        // Set again after the turn, so this frame's move already leads away from the ledge.
        velocity.x = facing * speed;
    }
}

void EnemyUnderwaterCat::Start() {
    Enemy::Start();
    SetAnimSpeed(*this, animationSpeed);
}

void EnemyUnderwaterCat::States() {
    // Only the speed depends on canMove. The probes below run between steps too, so the cat can
    // turn while it stands.
    velocity.x = canMove ? facing * speed : 0;
    if (CheckObsticleForwardSimple()) FlipFacing();
    if (CheckForEdge(0) && collisions.below) FlipFacing();
}

void EnemyConstructionGuy::Start() {
    Enemy::Start();
    SetAnimSpeed(*this, speedMod);
}

void EnemyConstructionGuy::States() {
    if (state == "normal") {
        velocity.x = facing * speed * speedMod;
        edgeCheckTimeout -= Time::deltaTime;
        // With the timeout in use, the gate opens only on the frame the timer drops below zero,
        // which spaces the turns out. From 0.12 at 0.05 s a frame it reads 0.07, 0.02, -0.03: open
        // on the third frame, then armed again below whether or not a turn was made.
        bool gateOpen = edgeCheckTimeout < 0 || !useCheckEdgeTimeout;
        // Both probes run every frame, so another enemy in front is turned even while the gate
        // is shut.
        if (CheckObsticleForwardSimple() && collisions.below && gateOpen) FlipFacing();
        if (CheckForEdge(extendedEdgeCheck) && collisions.below && gateOpen) FlipFacing();
        if (edgeCheckTimeout < 0) edgeCheckTimeout = edgeCheckTimeoutTime;
        // Squish leaves state alone and only starts the clip; this is where the stomp is noticed.
        // The enemy then stands until the clip is no longer playing.
        if (PlayingClip(*this, squishClip)) {
            velocity.x = 0;
            state = "squished";
        }
    } else if (state == "squished" && !PlayingClip(*this, squishClip)) {
        PlayAnim(defaultClip, true);
        SetAnimSpeed(*this, speedMod);
        state = "normal";
        PlaySound(recover);
    }
}

// Does not call Enemy::Squish, so the base's handling of a stomp is bypassed. The running squish
// clip is the only message to States, which does the recovery.
void EnemyConstructionGuy::Squish(engine::Transform* t) {
    (void)t;
    if (dead || frozen) return;
    PlayAnim(squishClip, true);
    // The flattening plays at normal rate whatever speedMod is; States puts speedMod back when the
    // clip is over.
    SetAnimSpeed(*this, 1);
    PlaySound(squishSound);
    velocity = Vector2::zero();
}

void EnemySkello::Start() {
    shrinkColliderBy = 0.6f;
    Enemy::Start();
    SetAnimSpeed(*this, speedMod);
}

void EnemySkello::ReadOwnFrameFlags() {
    float z = transform().eulerAngles().z;
    // A stage's angle comes back from its rotation with rounding noise (89.9999 for a quarter
    // turn), so it is taken to the nearest quarter turn.
    int quarter = static_cast<int>(std::lround(z / 90.0f)) % 4;
    // The remainder keeps the sign in C++: -90 degrees gives -1, which becomes 3, the same as 270.
    if (quarter < 0) quarter += 4;
    if (std::fabs(z - 90.0f * std::round(z / 90.0f)) > 1.0f) return;  // mid-turn: keep the old
    const CollisionInfo& c = collisions;
    bool ahead = facing > 0;
    // Each case asks which world side the enemy's own down and forward point to. At a quarter turn
    // (90) its down is world right and its forward, when facing is positive, is world up, hence
    // c.right and c.above.
    switch (quarter) {
        case 0:
            collisionsBelow = c.below;
            collisionsSide = ahead ? c.right : c.left;
            break;
        case 1:
            collisionsBelow = c.right;
            collisionsSide = ahead ? c.above : c.below;
            break;
        case 2:
            collisionsBelow = c.above;
            collisionsSide = ahead ? c.left : c.right;
            break;
        default:
            collisionsBelow = c.left;
            collisionsSide = ahead ? c.below : c.above;
            break;
    }
}

void EnemySkello::States() {
    // Must come first: the turn below and the next Gravity call use these flags, not the world
    // ones in collisions.
    ReadOwnFrameFlags();
    Player* hero = player.get();
    if (hero && !hero->enabled()) {
        // The velocity is saved only on the first frame of the halt. Saving it again would store
        // the zero set below, and the enemy would lose its motion when the hero is enabled again.
        if (!rotating) {
            previousVel = velocity;
            rotating = true;
        }
        velocity = Vector2::zero();
        return;
    }
    if (rotating) {
        velocity = previousVel;
        rotating = false;
    }
    if (state == "normal") {
        velocity.x = facing * speed * speedMod;
        if (collisionsSide && collisionsBelow) FlipFacing();
        if (PlayingClip(*this, squishClip)) {
            velocity.x = 0;
            state = "squished";
        }
    } else if (state == "squished" && !PlayingClip(*this, squishClip)) {
        PlayAnim(defaultClip, true);
        SetAnimSpeed(*this, speedMod);
        state = "normal";
    }
}

void EnemySkello::Gravity() {
    if (!useGravity) return;
    // Down is its own frame's down: ground under its feet there stops the fall.
    if (collisionsBelow && velocity.y < 0) velocity.y = 0;
    // Added on the ground too, but after the reset above, so the downward speed there does not
    // build up from frame to frame.
    velocity.y += gravity * Time::deltaTime;
}

void EnemySkello::MoveEnemy() {
    // States and Gravity work in the enemy's own frame. The turn into world axes happens only
    // here, into a separate field, so velocity itself stays unrotated for the next frame.
    rotatedVelocity = Math::RotateVector2(velocity, transform().eulerAngles().z);
    Move(rotatedVelocity * Time::deltaTime, false);
}

void EnemySkello::Squish(engine::Transform* t) {
    (void)t;
    if (dead || frozen) return;
    PlaySound(squishSound);
    PlayAnim(squishClip, true);
    SetAnimSpeed(*this, 1);
    velocity = Vector2::zero();
}

void EnemySkello::Unsquish() {
    PlaySound(reanimate);
}
