/*
 * Runs a boss fight as a state machine on the string `state`, which States advances by one step
 * per call. The boss runs to a throwing spot, tosses barrels there and changes sides when the hero
 * comes near; enough hits make it drop a ladder, climb it and go on one level higher. Moves such
 * as GroundPound, StartJump and Hit set the state and start a clip, and States waits for the clip
 * to end before it returns to "normal". `level`, `gaolBarrelSide` and `gotoLadderMode` carry the
 * progress between states.
 */
#include "bosses/city/boss_city.h"

#include <cmath>

#include "bosses/city/block_rays.h"
#include "bosses/city/enemy_barrel.h"
#include "bosses/city/ladder_drop.h"
#include "bosses/sequencer/boss_moves.h"
#include "bosses/sequencer/boss_scene_behavior.h"
#include "core/audio/audio_manager.h"
#include "core/camera/camera_man.h"
#include "core/camera/game_camera.h"
#include "core/manager/game_manager.h"
#include "engine/anim/animator.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/time/time.h"
#include "player/hero/player.h"
#include "tools/removers/breakable_object.h"

using engine::Time;
using engine::Vector2;
using engine::Vector3;

namespace {

void SetTrigger(Enemy& e, bool on) {
    if (engine::BoxCollider2D* trig = e.enemyTrigger.get()) trig->SetEnabled(on);
}

void AnimSpeed(Enemy& e, float s) {
    if (engine::Animator* a = e.anim.get()) a->speed = s;
}

}  // namespace

// Solves for a jump that peaks at height h after time t: gravity is -2h/t² and the take-off speed
// 2h/t. With h = 4 and t = 0.5 that gives -32 and 16, and 16² / (2 * 32) is 4 again.
// timeToJumpApex must not be 0.
void BossCity::JumpPhysics() {
    _jumpHeight = valPerTile * jumpHeight;
    gravity = -2 * _jumpHeight / (timeToJumpApex * timeToJumpApex);
    jumpVelocity = std::fabs(gravity) * timeToJumpApex;
    _timeToJumpApex = timeToJumpApex;
}

void BossCity::Awake() {
    Enemy::Awake();
    JumpPhysics();
    // Keeps the full value, as Hit scales gravity down for the defeat.
    normalGravity = gravity;
}

void BossCity::Start() {
    // Set ahead of Enemy::Start so that the base class finds it in place.
    shrinkColliderBy = 0.6f;
    Enemy::Start();
    JumpPhysics();
    bossBehavior = GetComponent<BossSceneBehavior>();
    SetTrigger(*this, false);
}

bool BossCity::Playing(const Clip& clip) const {
    return boss_moves::Playing(anim.get(), clip);
}

void BossCity::BreakBlock(BreakableObject* bo) {
    if (BossSceneBehavior* b = bossBehavior.get())
        b->BreakBlock(bo);
    else
        boss_moves::BreakBlock(bo, nullptr);
}

Vector2 BossCity::GetGoalBarrels() const {
    return (gaolBarrelSide > 0 ? rightBarrels : leftBarrels).At(level);
}

// s is the side of the goal on which the boss stands, so s == facing means it looks away. At x = 3
// with the goal at -2, s is 1; a boss facing right flips to the left. Exactly on the goal s is 0
// and nothing turns.
void BossCity::FaceBarrelGoal() {
    float dx = transform().position().x - GetGoalBarrels().x;
    float s = dx > 0 ? 1.0f : (dx < 0 ? -1.0f : 0.0f);
    if (s == facing) FlipFacing();
}

// More than a test: within 0.25 of the goal it snaps the boss onto it and turns it to
// gaolBarrelSide. Otherwise nothing changes.
bool BossCity::ArriveAtBarrel() {
    Vector3 p = transform().position();
    Vector2 goal = GetGoalBarrels();
    if (std::fabs(p.x - goal.x) >= 0.25f) return false;
    transform().SetPosition({goal.x, p.y, p.z});
    FaceDirection(gaolBarrelSide);
    return true;
}

LadderDrop* BossCity::CurrentLadder() const {
    return level == 0 ? ladderDropA.get() : ladderDropB.get();
}

void BossCity::FaceLadderGoal() {
    LadderDrop* l = CurrentLadder();
    if (!l) return;
    float dx = transform().position().x - l->transform().position().x;
    float s = dx > 0 ? 1.0f : (dx < 0 ? -1.0f : 0.0f);
    if (s == facing) FlipFacing();
}

bool BossCity::ArriveAtLadder() {
    LadderDrop* l = CurrentLadder();
    if (!l) return false;
    Vector3 p = transform().position();
    float lx = l->transform().position().x;
    // Passing the ladder on the outer side counts as arrival too, so a fast step can't overshoot
    // it: with the ladder at 3, a boss at 3.5 has arrived. A ladder at x = 0 has only the distance
    // test.
    bool arrived = std::fabs(p.x - lx) < 0.2f || (lx > 0 && p.x > lx) || (lx < 0 && p.x < lx);
    if (!arrived) return false;
    transform().SetPosition({lx, p.y, p.z});
    velocity.x = 0;
    return true;
}

// Stops the hero's component, animation and collider together. heroFrozen_ remembers it, so that
// Hit can release a hero when the boss is beaten on its way to the ladder.
void BossCity::FreezeHero(bool frozen) {
    Player* hero = player.get();
    if (!hero) return;
    heroFrozen_ = frozen;
    hero->SetEnabled(!frozen);
    hero->SetAnimationSpeed(frozen ? 0 : 1);
    if (engine::BoxCollider2D* c = hero->collider2d.get()) c->SetEnabled(!frozen);
}

// One branch runs per call. A branch may change `state` halfway through, which is why some test it
// again before they go on.
void BossCity::States() {
    const float dt = Time::deltaTime;
    Player* hero = player.get();
    GameManager* g = gm.get();
    GameCamera* cam = g ? g->cam.get() : nullptr;
    BossSceneBehavior* behavior = bossBehavior.get();
    const Vector3 pos = transform().position();
    // Without a camera the boss counts as level with it, which keeps the off-screen logic below
    // quiet.
    const float camY = cam ? cam->transform().position().y : pos.y;

    if (std::fabs(pos.y - camY) > 3.5f) {
        offscreenBashTimer -= dt;
        // The timer runs on during the excluded moves, so an overdue pound comes as soon as the
        // state allows it. After that one follows every 4 seconds.
        if (offscreenBashTimer < 0 && state != "groundPound" && state != "climbLadder" &&
            state != "jump" && state != "crouch") {
            GroundPound();
            offscreenBashTimer = 4;
        }
        waitforPlayer = true;
    } else {
        waitforPlayer = false;
    }

    // A boss that falls out of the view is beaten whatever hits it has left.
    if (cam && pos.y < camY - 5 && hits > 0 && !(behavior && behavior->shipIntroMode)) Hit(true);

    // "normal" is a crossroads, left again in the same call: finished moves return to it and
    // gotoLadderMode picks the next goal.
    if (state == "normal") state = gotoLadderMode ? "goToLadder" : "goToBarrels";

    if (state == "goToBarrels") {
        PlayAnim(run);
        velocity.x = facing * speed;
        // Blocked while on the ground, the boss pounds; at an edge it jumps.
        if ((collisions.left || collisions.right || collisions.above) &&
            (collisions.below || collisions.onSlope)) {
            GroundPound();
        } else if (CheckForEdge(0) && collisions.below) {
            StartJump();
        }
        // Skipped when a pound or jump has just begun, or arrival would overwrite that state.
        if (state == "goToBarrels") {
            FaceBarrelGoal();
            if (ArriveAtBarrel()) {
                timer = checkPlayerDistTime;
                postThrowPause = barrelLevelPauses.At(level);
                boss_moves::Start(anim.get(), throwBarrel);
                state = "barrelToss";
            }
        }
    } else if (state == "goToLadder") {
        FreezeHero(true);
        LadderDrop* l = CurrentLadder();
        if (CameraMan* cm = CameraMan::Instance.get(); cm && hero && l)
            cm->SmoothLookAtBetween(&hero->gameObject(), &l->gameObject(), 1, 0.35f, false);
        PlayAnim(run);
        // The run plays at double speed here. Each way out to a pound or jump sets it back to 1,
        // and the climb does so at the top.
        AnimSpeed(*this, 2);
        velocity.x = facing * speed * 1.5f;
        if ((collisions.left || collisions.right || collisions.above) && collisions.below) {
            GroundPound();
            AnimSpeed(*this, 1);
        } else if (CheckForEdge(0) && collisions.below) {
            StartJump();
            AnimSpeed(*this, 1);
        }
        if (state == "goToLadder") {
            FaceLadderGoal();
            if (ArriveAtLadder()) {
                if (level == 1)
                    if (engine::BoxCollider2D* b = barrelCollider.get()) b->SetEnabled(false);
                // The body's box stays off for the climb; it comes on again at the top, or in Hit
                // if the boss is beaten first.
                if (engine::BoxCollider2D* body = collider2d.get()) body->SetEnabled(false);
                if (engine::Animator* a = anim.get(); a && climbLadder) a->Play(climbLadder, 2);
                state = "climbLadder";
            }
        }
    } else if (state == "climbLadder") {
        velocity = {0, speed * 1.5f};
        noCollisions = true;
        LadderDrop* l = CurrentLadder();
        if (l && pos.y > l->transform().position().y + 7.25f) {
            // Raised before TeleoportPlayerToLadder, which chooses by the new level.
            ++level;
            gotoLadderMode = false;
            if (engine::BoxCollider2D* body = collider2d.get()) body->SetEnabled(true);
            noCollisions = false;
            if (CameraMan* cm = CameraMan::Instance.get()) {
                cm->ClearLookBetween();
                cm->watchPlayer = true;
            }
            FreezeHero(false);
            TeleoportPlayerToLadder();
            AnimSpeed(*this, 1);
            // A bonus on top of the computed speed; calling JumpPhysics afterwards would wipe it
            // out.
            if (level == 2) jumpVelocity += 1;
            state = "normal";
        }
    } else if (state == "barrelToss") {
        velocity.x = 0;
        // Holds the throws and the distance check while the boss is far above or below the view.
        // The return also skips BossBehavior.
        if (waitforPlayer) {
            boss_moves::Start(anim.get(), stand);
            return;
        }
        if (Playing(throwBarrel)) {
            // Refilled as long as the clip plays, so the pause is counted from the end of a throw,
            // not from its start.
            postThrowPause = barrelLevelPauses.At(level);
        } else {
            postThrowPause -= dt;
            if (postThrowPause < 0) {
                boss_moves::Start(anim.get(), throwBarrel);
                return;
            }
        }
        timer -= dt;
        if (timer < 0) {
            timer = checkPlayerDistTime;
            // Looked at once every checkPlayerDistTime seconds: a hero within 2.5 sideways sends
            // the boss to the other side.
            if (hero && std::fabs(hero->transform().position().x - pos.x) <= 2.5f) {
                gaolBarrelSide = -gaolBarrelSide;
                state = "normal";
                FaceBarrelGoal();
            }
        }
        if (state == "barrelToss") return;
    } else if (state == "crouch") {
        if (!Playing(crouch)) Jump();
    } else if (state == "jump") {
        HitHeadOnObjects();
        HitSideObjects();
        if (collisions.below) {
            PlayAnim(land);
            velocity.x = 0;
            state = "land";
        }
    } else if (state == "groundPound") {
        velocity.x = 0;
        if (!Playing(groundPound)) state = "normal";
    } else if (state == "land") {
        if (!Playing(land)) state = "normal";
    } else if (state == "squished") {
        velocity.x = 0;
        timer = 0;
        if (!Playing(squishClip)) {
            state = "normal";
            PlayAnim(nullptr);
            // The ladder comes with 3 or fewer hits left on level 0, and with 1 or fewer on level
            // 1. The last hit never gets here, as Hit then sets "defeated1".
            if ((level == 0 && hits <= 3) || (level == 1 && hits <= 1)) {
                gaolBarrelSide = level == 0 ? -1.0f : 1.0f;
                boss_moves::Start(anim.get(), groundPound);
                state = "dropLadder";
            }
        }
    } else if (state == "dropLadder") {
        velocity.x = 0;
        if (!Playing(groundPound)) {
            // A boss hit again on its way to the ladder passes through here a second time;
            // `dropped` keeps the ladder from being dropped twice.
            if (LadderDrop* l = CurrentLadder(); l && !l->dropped) l->StartDrop();
            gotoLadderMode = true;
            state = "normal";
        }
    } else if (state == "turning") {
        PlayAnim(stand);
        velocity.x = 0;
        timer -= dt;
        if (timer <= 0) {
            timer = checkPlayerDistTime;
            PlayAnim(nullptr);
            state = "normal";
        }
    } else if (state == "lookAround") {
        PlayAnim(lookAround);
        velocity.x = 0;
        timer -= dt;
        if (timer <= 0) {
            FacePlayer();
            timer = checkPlayerDistTime;
            PlayAnim(nullptr);
            state = "normal";
        }
    }

    if (behavior) behavior->BossBehavior();
}

void BossCity::GroundPound() {
    state = "groundPound";
    boss_moves::Start(anim.get(), groundPound);
}

// The boss stands still for the crouch; States calls Jump when that clip ends.
void BossCity::StartJump() {
    velocity = Vector2::zero();
    state = "crouch";
    PlayAnim(crouch);
}

void BossCity::Jump() {
    state = "jump";
    PlayAnim(jump);
    velocity = {facing * 3, jumpVelocity};
}

void BossCity::Smash() {
    if (BossSceneBehavior* b = bossBehavior.get())
        b->BreakAllPlacedBlocks();
    else
        boss_moves::BreakAll(nullptr);
    if (AudioManager* a = am.get(); a && smashSnd) a->Play(smashSnd, 0.65f, 0, 0, 1, false, -1, false);
    boss_moves::Shake({0, 6}, 0.4f);
    Player* hero = player.get();
    // Only a hero on the ground is thrown up. Clearing `below` makes him count as airborne at
    // once.
    if (hero && (hero->collisions.below || hero->collisions.onSlope)) {
        hero->velocity = {0, 2.5f};
        hero->collisions.below = false;
    }
}

void BossCity::ThrowBarrel() {
    engine::GameObject* t = barrel.get();
    if (!t) return;
    Vector3 p = transform().position();
    // The barrel leaves on the side away from `facing`: at x = 4 facing right it appears at 3.25
    // and rolls left.
    Vector3 at{p.x - facing * 0.75f, p.y + 0.1f, 0};
    float barrelSpeed = 1.3f, height = 0.85f, apex = 0.3f;
    if (level == 1) {
        barrelSpeed = 1.75f;
        // From level 1 on, high and low throws alternate. everyOther also flips on level 0, where
        // it has no effect, so the first throw of level 1 can be either kind.
        if (everyOther) {
            height = 5;
            apex = 1.0f;
        } else {
            at.x += facing * 0.25f;
            height = 2;
            apex = 0.48f;
        }
    } else if (level >= 2) {
        barrelSpeed = 2;
        height = everyOther ? 5.0f : 2.5f;
        apex = everyOther ? 0.85f : 0.5f;
    }
    engine::GameObject* made = engine::Instantiate(*t, at, engine::Quaternion::identity());
    if (EnemyBarrel* b = made->GetComponent<EnemyBarrel>()) {
        b->facing = -facing;
        b->speed = barrelSpeed;
        b->jumpHeight = height;
        b->timeToJumpApex = apex;
    }
    everyOther = !everyOther;
}

void BossCity::HitHeadOnObjects() {
    block_rays::HitHead(*this, [this](BreakableObject* bo) {
        BreakBlock(bo);
        boss_moves::Shake({0, 4}, 0.25f);
    });
}

void BossCity::HitSideObjects() {
    block_rays::HitSide(*this, [this](BreakableObject* bo) {
        BreakBlock(bo);
        boss_moves::Shake({0, 4}, 0.25f);
    });
}

void BossCity::TeleoportPlayerToLadder() {
    Player* hero = player.get();
    GameManager* g = gm.get();
    GameCamera* cam = g ? g->cam.get() : nullptr;
    if (!hero || !cam) return;
    Vector3 h = hero->transform().position();
    Vector3 c = cam->transform().position();
    const engine::Bounds& view = cam->cameraBounds;
    bool inView = std::fabs(h.x - c.x) < view.extents.x + 0.25f &&
                  std::fabs(h.y + 0.3f - c.y) < view.extents.y + 0.5f;
    // A hero in view keeps his place and is only turned towards the ladder; one out of view is
    // moved to a fixed spot for the level.
    if (inView) {
        // The level is already raised, so this is the ladder just climbed; CurrentLadder would
        // give the next one.
        LadderDrop* l = level == 2 ? ladderDropB.get() : ladderDropA.get();
        if (!l) return;
        float dx = h.x - l->transform().position().x;
        float s = dx > 0 ? 1.0f : (dx < 0 ? -1.0f : 0.0f);
        if (hero->facing == s) hero->FlipFacing();
        return;
    }
    if (level == 1) {
        hero->transform().SetPosition({-1.6f, -0.5f, h.z});
        if (hero->facing < 0) hero->FlipFacing();
    } else if (level == 2) {
        hero->transform().SetPosition({1.25f, 7.2f, h.z});
        if (hero->facing > 0) hero->FlipFacing();
    }
}

// Leaves the velocity alone; the "jump" branch of States then handles blocks and landing.
void BossCity::Spring(engine::Component* springRef) {
    state = "jump";
    PlayAnim(springJump);
    if (springRef) BreakBlock(springRef->gameObject().GetComponent<BreakableObject>());
    boss_moves::Shake({0, 2.5f}, 0.3f);
}

void BossCity::Squish(engine::Transform* t) {
    (void)t;
    Hit(false);
}

void BossCity::Hit(bool fall) {
    // Once beaten nothing changes its state again.
    if (dead || hits <= 0) return;
    // One squish costs one hit, however often it is reported; a fall still counts.
    if (!fall && state == "squished") return;
    Player* hero = player.get();
    if (fall) {
        hits = 0;
    } else {
        --hits;
        boss_moves::Start(anim.get(), squishClip);
        PlaySound(bossBonk);
        // Has to read the old state, which is overwritten just below.
        if (state == "barrelToss") FlipFacing();
        velocity = Vector2::zero();
        state = "squished";
        SetTrigger(*this, false);
        if (hero) {
            hero->velocity.y += 1;
            // Pushes the hero on the way he was going: -2 becomes -3, and 0 becomes 1.
            hero->velocity.x += hero->velocity.x >= 0 ? 1.0f : -1.0f;
        }
        // A boss hit at its throwing spot heads for the other side next.
        if (ArriveAtBarrel()) gaolBarrelSide = -gaolBarrelSide;
    }
    if (hits != 0) return;
    // A hero held still for the ladder walks again for the defeat.
    if (heroFrozen_) FreezeHero(false);
    // The final hit can come in mid-climb, with collisions and body box switched off; both are
    // restored before the fall.
    noCollisions = false;
    if (engine::BoxCollider2D* body = collider2d.get()) body->SetEnabled(true);
    velocity = {(hero ? hero->facing : 1.0f) * 0.25f, 4};
    collisions.below = false;
    state = "defeated1";
    // Makes the last fall slow. It happens once, as Hit returns early when no hits are left.
    gravity *= 0.275f;
    BossSceneBehavior* b = bossBehavior.get();
    if (AudioManager* a = am.get(); a && b && b->bossDefeatMusic) a->PlayBMG(b->bossDefeatMusic, false, 1, true);
}

// Unlike JumpPhysics this keeps the gravity, so the time alone sets the speed: gravity -32 and
// 0.25 s give 8.
void BossCity::CalculateJumpValues(bool useCustomVals, float t, float h) {
    float time = useCustomVals ? t : timeToJumpApex;
    float height = useCustomVals ? h : jumpHeight;
    _timeToJumpApex = time;
    _jumpHeight = height * valPerTile;
    jumpVelocity = std::fabs(gravity) * time;
}

void BossCity::CheckIfRunningToFar() {
    Player* hero = player.get();
    if (!hero) return;
    if (std::fabs(hero->transform().position().x - transform().position().x) <= 2.5f) return;
    // FacePlayer may turn the boss. Only a real turn starts "lookAround", which lasts the one
    // second put in timer.
    float before = facing;
    FacePlayer();
    if (facing != before) {
        timer = 1;
        state = "lookAround";
    }
}
