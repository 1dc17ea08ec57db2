// The operations level objects, tools, enemies and scripts call to take control of the hero.
#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/object/world.h"
#include "engine/time/time.h"
#include "player/hero/player.h"

using engine::Time;
using engine::Vector2;
using engine::Vector3;

// Stops just the sideways speed and leaves the vertical one. The state test keeps repeated calls
// from restarting the clip and sound.
void Player::Balance() {
    if (state == "balance" || state == "dead" || dead) return;
    PlayAnimation(balance, false, 1);
    if (freakOutSound) PlaySound(freakOutSound, 1, 1, 0.1f, 0.1f);
    velocity.x = 0;
    state = "balance";
}

// Unlike Balance, this throws him up at speed 3 and clears the ground contact, so he counts as
// airborne at once.
void Player::BalanceLooseFooting() {
    if (state == "balanceLooseFooting" || state == "dead" || dead) return;
    PlayAnimation(balance, false, 1);
    if (freakOutSound) PlaySound(freakOutSound, 1, 1, 0.1f, 0.1f);
    state = "balanceLooseFooting";
    velocity = {0, 3};
    collisions.below = false;
}

void Player::Balloon() {
    if (state == "balloon" || state == "dead" || dead) return;
    // The flag is separate from the state, so JumpOnEnemy can still tell that he hangs on a
    // balloon after the state changes.
    balloon = true;
    state = "balloon";
}

// Can be entered just from walking. Collisions go off so that he can climb through solid ground.
void Player::ClimLadder(float dir, engine::Component* l, float added) {
    if (state != "walk") return;
    climdDir = dir;
    ladder = l;
    addedLadderSpd = added;
    noCollisions = true;
    velocity.x = 0;
    state = "ladder";
}

// Hides and holds the hero inside the cannon with his collider off. ShootFromCannon shows him
// again and brings the collider back after a delay.
void Player::EnterCannon(Vector2 insideCannonPos) {
    if (state == "easyBubble" || state == "cannon" || state == "death" || state == "win" || dead)
        return;
    state = "cannon";
    SetSpriteVisible(false);
    velocity = Vector2::zero();
    transform().SetPosition({insideCannonPos.x, insideCannonPos.y, 0});
    EnableCollider(false);
}

void Player::ShootFromCannon(Vector2 shootVelocity) {
    if (state != "cannon") return;
    state = "jump";
    SetSpriteVisible(true);
    velocity = shootVelocity;
    StartRoutine(CannonColliderRoutine());
}

void Player::EnterSlide() {
    if (PushingWallAhead() || state == "stop-blocked" || state == "stop-jump" ||
        state == "crouch-jump")
        return;
    state = "slide";
    // Speed is kept just on first touching the ice. SlidingForce clears the flag on a slope, and
    // entering again while still on ice must not bring it back.
    if (!specialData.onIceStill) iceKeepVelocity = true;
    specialData.onIce = true;
    specialData.onIceStill = true;
}

void Player::EatChili(engine::GameObject* c) {
    // Remembering the chili makes repeated contacts with the same object count once.
    if ((c && chiliToEat.get() == c) || state == "easyBubble" || state == "dead" || dead) return;
    chiliToEat = c;
    // A hero who already burns or is in the air gets the on-fire clip; the test must read chili
    // before it is set below.
    PlayAnimation(chili || !collisions.below ? eatChiliOnFire : eatChili, false, 1);
    chili = true;
    state = "eat chili";
    previousVelocity = velocity;
    DestroyFlames();
}

// Ends in the postfire state, so a caller that wants another state, such as Win, must set it
// afterwards.
void Player::StopChili() {
    DestroyFlames();
    chili = false;
    PlayAnimation(postFireRest, false, 1);
    Spawn(chiliExtinguishParticle, transform().position());
    state = "postfire";
}

void Player::Umbrella() {
    if (state == "umbrella" || state == "dead" || dead) return;
    state = "umbrella";
    PlayAnimation(umbrellaFall, true, 1);
    // Asks for the normal jump height over 3.5 times the normal rise time.
    CalculateJumpValues(true, timeToJumpApex * 3.5f, jumpHeight);
    float walk = walkSpeed * 0.75f;
    float added = addedJumpXSpeed * 0.15f;
    if (walk != -1) _walkSpeed = walk;
    if (added != -1) _addedJumpXSpeed = added;
    umbrella = true;
    // Opening gives a lift that never pushes him past 2: from 0.25 he goes to 2, while at 1 the
    // lift is skipped. A fall at -5 becomes -3.25 and is then clamped to -1.
    if (velocity.y + 1.75f <= 2) velocity.y += 1.75f;
    velocity.y = engine::mathf::Clamp(velocity.y, -1.0f, 2.0f);
    velocity.x = engine::mathf::Clamp(velocity.x, -3.0f, 3.0f);
}

// Restores the normal movement and jump values and spawns the umbrella flying off, mirrored by his
// facing.
void Player::LeaveUmbrella() {
    SetMovementSpeed(false, 0, 0);
    CalculateJumpValues(false, 0, 0);
    umbrella = false;
    Vector2 above = Vector2(transform().position()) + Vector2::up() * 0.5f;
    if (engine::GameObject* u = Spawn(releaseUmbrella, above))
        u->transform().SetLocalScale({-facing, 1, 1});
}

// Counts calls in a row in which a small step forward met a wall. Blocked, blocked, free gives 1,
// 2, 0, and another spring id starts over. The step really moves the hero.
void Player::SpringIncramentSprung(int id) {
    if (id != springId) {
        sprung = 0;
        springId = id;
    }
    Move({facing * Time::deltaTime * 0.5f, 0}, false);
    if (collisions.left || collisions.right)
        ++sprung;
    else
        sprung = 0;
}
