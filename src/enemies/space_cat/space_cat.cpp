// The space cat's walk, idle, jump and shot, and its bullet.
#include "enemies/space_cat/space_cat.h"

#include <cmath>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/type_registry.h"
#include "engine/object/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/platform/log.h"
#include "engine/time/time.h"
#include "player/hero/player.h"

using engine::Time;
using engine::Vector2;
using engine::Vector3;

namespace {
// A jump not landed by then has left the level.
constexpr float kJumpDeathTime = 12;
}  // namespace

// The cat is a state machine: walk and idle alternate on random timers, a wall or ledge leads to a
// turn or a jump, and a jump runs through crouch, jump and land back to idle. The shot sits beside
// this cycle, with its own timer that can break into a grounded state. Crouch, land and shoot end
// when their clip does, so animation drives the timing. The bullet leaves through Shoot, which
// States does not call, and from then on moves and dies by itself.
void EnemySpaceCat::Start() {
    shrinkColliderBy = 0.6f;
    Enemy::Start();
    CalculateJumpValues();
    shootTimer += addToShootTimer;
}

// Derives the pull and take-off speed that reach jumpHeight in timeToJumpApex seconds. With the
// defaults the height is 2.5 * 0.5 = 1.25, gravity -2.5 and jumpVelocity 2.5. The height is scaled
// in place, so a second call would shrink the jump again, and timeToJumpApex must not be zero.
void EnemySpaceCat::CalculateJumpValues() {
    jumpHeight = jumpHeight * valPerTile;
    gravity = -2 * jumpHeight / (timeToJumpApex * timeToJumpApex);
    jumpVelocity = timeToJumpApex * std::fabs(gravity);
}

void EnemySpaceCat::EnterWalk() {
    state = "walk";
    // Without a forced time the walk lasts from 1 second up to walkTime + 1, so 1 to 3 seconds by
    // default.
    walkTimer = forceRandomWalkTime != 0 ? forceRandomWalkTime
                                         : walkTime * engine::Random::value() + 1;
}

void EnemySpaceCat::EnterIdle() {
    state = "idle";
    timer = forceRandomWait != 0 ? forceRandomWait
                                 : idleTime * engine::Random::value() * idleTimeMod;
}

bool EnemySpaceCat::HeroInRange() const {
    Player* hero = player.get();
    return hero && std::fabs(hero->transform().position().x - transform().position().x) < shootRange;
}

void EnemySpaceCat::StartJump() {
    velocity = Vector2::zero();
    state = "crouch";
    PlayAnim(crouch, true);
}

void EnemySpaceCat::Jump() {
    PlayAnim(jump, true);
    // The ground contact from the crouch is still set here. Left in place, it would let the shot
    // test below fire during take-off and could be taken for a landing.
    collisions.below = false;
    velocity = {speed * facing * 1.1f, jumpVelocity};
    jumpDeathTimer = kJumpDeathTime;
    state = "jump";
}

void EnemySpaceCat::StartShoot() {
    velocity = Vector2::zero();
    PlayAnim(shoot, true);
    state = "shoot";
    FacePlayer();
}

bool EnemySpaceCat::ConsultActionList() {
    if (actionList.empty()) return false;
    // Copied before the erase, which would leave a reference to the front element dangling.
    std::string action = actionList.front();
    actionList.erase(actionList.begin());
    if (debug) engine::Log::Info("space cat action: " + action);
    if (action == "walk")
        EnterWalk();
    else if (action == "turn")
        FlipFacing();
    else if (action == "jump")
        StartJump();
    else if (action == "wait")
        EnterIdle();
    // An unknown word is used up too and still counts as handled, so the caller does not add its
    // own turn or jump.
    return true;
}

// A missing animator or clip, or another clip having taken over, also counts as done, so a state
// waiting on its clip cannot hang.
bool EnemySpaceCat::ClipDone(const Clip& clip) const {
    engine::Animator* a = anim.get();
    return !a || !clip || a->currentClip() != clip || !a->IsPlaying();
}

void EnemySpaceCat::States() {
    if (debugOnSreen) engine::Log::Info(std::string("on screen: ") + (OnScreen(0.75f) ? "True" : "False"));
    float dt = Time::deltaTime;
    if (state == "normal") {
        EnterWalk();
    } else if (state == "idle") {
        velocity.x = 0;
        PlayAnim(idle);
        timer -= dt;
        if (timer < 0) {
            EnterWalk();
            if (engine::Random::value() < 0.5f && forceRandomWait == 0) FlipFacing();
            // Comes after the random turn so that a hero in range has the last word on the facing.
            if (HeroInRange()) FacePlayer();
        }
    } else if (state == "walk") {
        PlayAnim(walk);
        // Compares the contacts with the velocity that led to them, so it has to be read before
        // the next line overwrites velocity.x.
        bool blocked = (velocity.x > 0 && collisions.right) || (velocity.x < 0 && collisions.left);
        velocity.x = facing * speed;
        if (blocked) {
            if (!ConsultActionList()) {
                // One flag serves walls and ledges with opposite meanings: while false, a wall
                // gives a turn and a ledge a jump; while true, the reverse. It flips after each
                // such choice, so two walls in a row give a turn, then a jump. Listed actions
                // leave it alone.
                if (actionA)
                    StartJump();
                else
                    FlipFacing();
                actionA = !actionA;
            }
        } else if (CheckForEdge(0) && collisions.below) {
            if (!ConsultActionList()) {
                if (actionA)
                    FlipFacing();
                else
                    StartJump();
                actionA = !actionA;
            }
        }
        if (debug) engine::Log::Info("walk timer: " + std::to_string(walkTimer));
        walkTimer -= dt;
        if (walkTimer < 0) EnterIdle();
    } else if (state == "crouch") {
        if (ClipDone(crouch)) Jump();
    } else if (state == "jump") {
        if (collisions.below) {
            state = "land";
            PlayAnim(crouch, true);
        }
        jumpDeathTimer -= dt;
        if (jumpDeathTimer < 0) {
            engine::Destroy(&gameObject());
            return;
        }
    } else if (state == "land") {
        if (ClipDone(crouch)) EnterIdle();
    } else if (state == "shoot") {
        if (ClipDone(shoot)) {
            // Rearmed when the clip ends, so shootRate is the pause between shots and does not
            // include the shot itself.
            shootTimer = shootRate;
            EnterIdle();
        }
    }
    if (state == "shoot") return;
    // The timer runs on in the air, but a shot waits for the ground. Once it is below zero it
    // stays there until the hero is in range and to the left, and the cat is on screen.
    if (shootTimer >= 0 || !collisions.below) {
        shootTimer -= dt;
    } else if (Player* hero = player.get();
               hero && HeroInRange() && OnScreen(0.75f) &&
               hero->transform().position().x < transform().position().x) {
        StartShoot();
    }
}

void EnemySpaceCat::Shoot() {
    engine::GameObject* b =
        Spawn(bullet, Vector2(transform().position()) + Vector2(0.33f * facing, 0.4f));
    if (!b) return;
    // dir starts at 0, so the bullet stands still unless it is given the cat's facing here.
    if (auto* shot = b->GetComponent<EnemySpaceCatBullet>()) shot->dir = facing;
    PlaySound(shootSound);
}

void EnemySpaceCatBullet::Update() {
    engine::Transform& t = transform();
    t.SetPosition(t.position() + Vector3(dir * speed * Time::deltaTime, 0, 0));
    // At the default speed of 1.75 and life of 8 seconds, a bullet that hits nothing flies about
    // 14 units.
    life -= Time::deltaTime;
    if (life < 0) engine::Destroy(&gameObject());
}

void EnemySpaceCatBullet::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& go = other.gameObject();
    if (go.CompareTag("Enemy")) return;
    // The particle is left out when the hero is hit; other contacts that are not enemies show it.
    Die(!go.CompareTag("Player"));
}

void EnemySpaceCatBullet::Die(bool makeParticle) {
    if (makeParticle)
        if (engine::GameObject* fx = deathParticle.get())
            engine::Instantiate(*fx, transform().position());
    engine::Destroy(&gameObject());
}

void RegisterSpaceCatTypes(engine::TypeRegistry& r) {
    {
        using E = EnemySpaceCat;
        // Shoot is registered by name because the clip's frame event has to reach it; renaming it
        // here would cut the cat off from its bullet.
        r.Register<E, Enemy>("EnemySpaceCat")
            .FZ_FIELD(E, speed)
            .FZ_FIELD(E, bullet)
            .FZ_FIELD(E, shootRange)
            .FZ_FIELD(E, idle)
            .FZ_FIELD(E, walk)
            .FZ_FIELD(E, crouch)
            .FZ_FIELD(E, shoot)
            .FZ_FIELD(E, jump)
            .FZ_FIELD(E, shootSound)
            .FZ_FIELD(E, idleTimeMod)
            .FZ_FIELD(E, idleTime)
            .FZ_FIELD(E, timer)
            .FZ_FIELD(E, shootTimer)
            .FZ_FIELD(E, shootRate)
            .FZ_FIELD(E, walkTime)
            .FZ_FIELD(E, walkTimer)
            .FZ_FIELD(E, jumpDeathTimer)
            .FZ_FIELD(E, actionA)
            .FZ_FIELD(E, debugOnSreen)
            .FZ_FIELD(E, addToShootTimer)
            .FZ_FIELD(E, actionList)
            .FZ_FIELD(E, forceRandomWait)
            .FZ_FIELD(E, forceRandomWalkTime)
            .FZ_FIELD(E, debug)
            .FZ_FIELD(E, jumpHeight)
            .FZ_FIELD(E, jumpVelocity)
            .FZ_FIELD(E, timeToJumpApex)
            .FZ_FIELD(E, valPerTile)
            .Op("Shoot", &E::Shoot);
    }
    {
        using B = EnemySpaceCatBullet;
        r.Register<B>("EnemySpaceCatBullet")
            .FZ_FIELD(B, speed)
            .FZ_FIELD(B, deathParticle)
            .FZ_FIELD(B, dir)
            .FZ_FIELD(B, life)
            .Op("Die", &B::Die);
    }
}
