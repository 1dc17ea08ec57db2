// The three hoppers' set-up and per-frame rules.
#include "enemies/hoppers/hoppers.h"

#include <cmath>

#include "core/manager/game_manager.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/platform/log.h"
#include "engine/time/time.h"
#include "player/hero/player.h"

using engine::Time;
using engine::Vector2;
using engine::Vector3;

void EnemySpringJack::Start() {
    Enemy::Start();
    // Scales the gravity in place, so this must run once per jack.
    gravity *= gravMod;
    originalX = transform().position().x;
}

// Scales the vertical speed that is there at the call, so the spring's push must already be in
// velocity.y.
void EnemySpringJack::Spring(engine::Component* springRef) {
    (void)springRef;
    velocity.x = 0;
    velocity.y *= forceMod;
    PlayAnim(up, true);
}

void EnemySpringJack::States() {
    FacePlayer();
    // The jack jumps by itself on the second call in a row that finds it on the ground; the first
    // just sets onGrond. Leaving the ground in between starts the count again.
    if (collisions.below) {
        if (onGrond) {
            velocity.y = noSpringJumpforce * forceMod;
            PlayAnim(up, true);
            onGrond = false;
        } else {
            onGrond = true;
        }
    } else {
        onGrond = false;
    }
    Vector3 p = transform().position();
    // Whatever has moved it sideways, the jack goes back to the column it started in, keeping its
    // height.
    if (p.x != originalX) transform().SetPosition({originalX, p.y, p.z});
}

void EnemySpringJack::Squish(engine::Transform* t) {
    // Only a stomp by the hero that the base accepts changes his bounce: a platform or a block
    // crushing the jack, or a squish of a jack already dead or frozen, leaves him alone.
    bool accepted = !dead && !frozen;
    // The base call can set dead, so accepted has to be read before it.
    Enemy::Squish(t);
    Player* hero = player.get();
    if (accepted && hero && t == &hero->transform())
        hero->velocity.y *= squishVerticalJumpHeightMultiplier;
}

void EnemyBeachball::Start() {
    // Set ahead of the base start, so the value is in place while that runs.
    shrinkColliderBy = 0.6f;
    Enemy::Start();
    CalculateJumpValues();
}

void EnemyBeachball::CalculateJumpValues() {
    // Turns tiles into world units in place, so a second call would scale the height again.
    jumpHeight = jumpHeight * valPerTile;
    // Gravity and take-off speed are derived from height and time to the top. A height of 2 units
    // in 0.5 s gives a gravity of -16 and a speed of 8, and 8 * 8 / (2 * 16) is 2 again.
    gravity = -2 * jumpHeight / (timeToJumpApex * timeToJumpApex);
    jumpVelocity = timeToJumpApex * std::fabs(gravity);
}

void EnemyBeachball::States() {
    if (state != "normal") return;
    // It never turns: a wall only stops its progress.
    velocity.x = facing * speed;
    if (collisions.below) {
        // Each call on the ground starts a new bounce of the same height, whatever the fall was;
        // off screen it is silent.
        velocity.y = jumpVelocity;
        if (OnScreen(0.75f)) PlaySound(bounce);
    }
}

void EnemyJumpingStar::Start() {
    shrinkColliderBy = 0.45f;
    Enemy::Start();
    if (blueStar) MakeBlue();
    CalculateJumpValues(false, 0, 0);
    timer = initialPause;
    // Comes after MakeBlue, so the idle clip replaces the landing clip started there.
    PlayAnim(Pick(idle, idleBlue), true);
}

// Results go to the underscored fields and leave the set values alone, so it can be called again
// without scaling the height twice.
void EnemyJumpingStar::CalculateJumpValues(bool useCustomVals, float timeToApex, float jumpHight) {
    _timeToJumpApex = useCustomVals ? timeToApex : timeToJumpApex;
    _jumpHeight = valPerTile * (useCustomVals ? jumpHight : jumpHeight);
    gravity = -2 * _jumpHeight / (_timeToJumpApex * _timeToJumpApex);
    jumpVelocity = std::fabs(gravity) * _timeToJumpApex;
}

void EnemyJumpingStar::MakeBlue() {
    blueStar = true;
    // Fetches the animator itself and so doesn't depend on anim having been set before.
    anim = GetComponent<engine::Animator>();
    if (engine::Animator* a = anim.get()) {
        // The blue star's picture keeps real time like its moves.
        a->unscaledTime = true;
        if (land) a->Play(land);
    }
}

// In unscaled time a blue star keeps moving when timeScale is 0.
float EnemyJumpingStar::FrameTime() const {
    return blueStar ? Time::unscaledDeltaTime : Time::deltaTime;
}

// Stopped time doesn't hold a blue star, so the pause has to be asked of the manager. Without a
// manager the game counts as not paused.
bool EnemyJumpingStar::Paused() const {
    GameManager* g = gm.get();
    return g && g->pause;
}

// False once the clip has ended or another has replaced it, so a missing clip doesn't hold up the
// steps that wait for it.
bool EnemyJumpingStar::PlayingEither(const Clip& a, const Clip& b) const {
    engine::Animator* an = anim.get();
    if (!an || !an->IsPlaying()) return false;
    const Clip& cur = an->currentClip();
    return cur && (cur == a || cur == b);
}

// The star goes round pause, crouch, jump and land. The tests follow one another without else, so
// one call can pass through several steps, as when the crouch clip is missing.
void EnemyJumpingStar::States() {
    if (Paused()) return;
    float dt = FrameTime();
    if (state == "normal") state = "pause";
    if (state == "pause") {
        timer -= dt;
        if (timer <= 0) {
            PlayAnim(Pick(crouch, crouchBlue), true);
            state = "crouch";
        }
    }
    if (state == "crouch" && !PlayingEither(crouch, crouchBlue)) {
        PlaySound(jumpSound);
        PlayAnim(Pick(jump, jumpBlue), true);
        // Without this the landing test just below would see the old ground contact and end the
        // jump in the same call, and a following Gravity would zero the new speed.
        collisions.below = false;
        state = "jump";
        // Jumps go to alternate sides: with side at 1 this one goes against the sign of
        // jumpSideAmount, and the next one with it.
        velocity.x = jumpSideAmount * -side;
        velocity.y += jumpVelocity;
        side = -side;
    }
    if (state == "jump" && collisions.below) {
        PlayAnim(Pick(land, landBlue), true);
        velocity.x = 0;
        state = "land";
    }
    if (state == "land" && !PlayingEither(land, landBlue)) {
        timer = pauseTime;
        state = "pause";
        PlayAnim(Pick(idle, idleBlue), true);
    }
}

void EnemyJumpingStar::Gravity() {
    if (!useGravity) return;
    // Contact above or below clears the vertical speed first, so it doesn't build up while the
    // star stands and a bumped ceiling ends the rise.
    if (collisions.above || collisions.below) velocity.y = 0;
    velocity.y += gravity * FrameTime();
}

void EnemyJumpingStar::MoveEnemy() {
    if (Paused()) return;
    Move(velocity * FrameTime(), false);
}

void EnemyJumpingStar::LateUpdate() {
    // Only the blue star kills by its own overlap, and only while it lives: a stomped one
    // lies harmless until it is removed.
    if (!blueStar || dead) return;
    Player* hero = player.get();
    engine::BoxCollider2D* body = collider2d.get();
    if (!hero || !body || hero->state == "death") return;
    if (hero->state == "easyBubble" || hero->HasBubbleInvincibility()) return;
    Vector2 at = Vector2(transform().position()) + body->offset();
    // The tested box is the body's size times 0.45 about the same centre, so a slight touch at the
    // rim doesn't kill.
    overlaps_ = engine::Physics2D::OverlapBoxAll(at, body->size() * shrinkColliderBy, 0);
    for (engine::Collider2D* c : overlaps_) {
        if (!c || &c->gameObject() != &hero->gameObject()) continue;
        hero->Death(false, Vector2(transform().position()));
        engine::Log::Info("player killed non-enemy: " + gameObject().name);
        // One hit is enough; going on could kill the hero again through another of his colliders.
        return;
    }
}
