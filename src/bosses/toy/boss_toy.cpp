/*
 * Runs the boss as a state machine keyed on the `state` string: States handles one branch per call
 * and then calls BossBehavior, so names without a branch here, such as defeated1, pass straight on
 * to it. Squish, the jump helpers and the block callbacks also switch the state. The hold, throw,
 * crush and bounce states share `timer`, so whoever enters one of them has to fill it first. A
 * crush is driven from outside: PlatformCushBoss sets crush and crushEnd, and the hit is counted
 * once the boss has regained its shape.
 */
#include "bosses/toy/boss_toy.h"

#include <algorithm>
#include <cmath>

#include "bosses/city/block_rays.h"
#include "bosses/sequencer/boss_moves.h"
#include "bosses/sequencer/boss_scene_behavior.h"
#include "core/audio/audio_manager.h"
#include "core/camera/camera_man.h"
#include "core/camera/game_camera.h"
#include "core/flow/level_data.h"
#include "core/manager/game_manager.h"
#include "core/math/game_math.h"
#include "engine/anim/animator.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/time/time.h"
#include "level/buttons/controller_button.h"
#include "level/walls/raisable_wall.h"
#include "player/hero/player.h"
#include "tools/removers/breakable_object.h"

using engine::Time;
using engine::Vector2;
using engine::Vector3;

namespace {

ControllerButton* FirstButton(RaisableWall* w) {
    if (!w || w->buttons.empty()) return nullptr;
    return w->buttons.front().get();
}

void SetTrigger(Enemy& e, bool on) {
    if (engine::BoxCollider2D* trig = e.enemyTrigger.get()) trig->SetEnabled(on);
}

}  // namespace

// Derives gravity and launch speed from the wanted height and rise time: 2 tiles of 0.583 make
// 1.166 units, which with 0.165 s gives a gravity of about -85.7 and a launch speed of about 14.1.
void BossToy::JumpPhysics() {
    _jumpHeight = valPerTile * jumpHeight;
    gravity = -2 * _jumpHeight / (timeToJumpApex * timeToJumpApex);
    jumpVelocity = std::fabs(gravity) * timeToJumpApex;
    _timeToJumpApex = timeToJumpApex;
}

void BossToy::Awake() {
    Enemy::Awake();
    JumpPhysics();
    normalGravity = gravity;
}

void BossToy::Start() {
    shrinkColliderBy = 0.6f;
    Enemy::Start();
    // Repeated after the base start so that the jump values in force are the ones derived here.
    JumpPhysics();
    bossBehavior = GetComponent<BossSceneBehavior>();
    if (state == "fightintro 1") {
        CameraLookBetween(1);
        Vector3 p = transform().position();
        GameManager* g = gm.get();
        if (CameraMan* cm = g ? g->cameraMan.get() : CameraMan::Instance.get()) {
            cm->transform().SetPosition({p.x, p.y, cm->transform().position().z});
            cm->watchPlayer = false;
        }
        if (GameCamera* cam = g ? g->cam.get() : nullptr)
            cam->transform().SetPosition({p.x, p.y, cam->transform().position().z});
    }
}

bool BossToy::Playing(const Clip& clip) const {
    return boss_moves::Playing(anim.get(), clip);
}

// Holds the camera on the boss and the hero at the level's start x during the first two intro
// states; the hero's y and z are left as they are.
void BossToy::LateUpdate() {
    if (state != "fightintro 1" && state != "fightintro 2") return;
    Vector3 p = transform().position();
    GameManager* g = gm.get();
    CameraMan* cm = g ? g->cameraMan.get() : CameraMan::Instance.get();
    if (cm) {
        cm->transform().SetPosition({p.x, p.y, cm->transform().position().z});
        cm->watchPlayer = false;
    }
    CameraLookBetween(1);
    if (GameCamera* cam = g ? g->cam.get() : nullptr) cam->MoveCamera(true);
    Player* hero = player.get();
    if (hero && LevelData::Instance) {
        Vector3 h = hero->transform().position();
        hero->transform().SetPosition({LevelData::Instance->startPosition.x, h.y, h.z});
    }
}

void BossToy::CameraLookBetween(float percent) {
    camOn = true;
    Player* hero = player ? player.get() : Player::Instance.get();
    if (CameraMan* cm = CameraMan::Instance.get(); cm && hero)
        cm->SmoothLookAtBetween(&hero->gameObject(), &gameObject(), percent, 0.1f, false);
}

void BossToy::ReleaseCamera() {
    camOn = false;
    if (CameraMan* cm = CameraMan::Instance.get()) cm->ClearLookBetween();
}

void BossToy::BreakBlock(BreakableObject* bo) {
    if (BossSceneBehavior* b = bossBehavior.get())
        b->BreakBlock(bo);
    else
        boss_moves::BreakBlock(bo, nullptr);
}

void BossToy::States() {
    const float dt = Time::deltaTime;
    Player* hero = player.get();

    if (state == "fightintro 1") {
        if (CameraMan* cm = CameraMan::Instance.get()) {
            Vector3 p = transform().position();
            cm->transform().SetPosition({p.x, p.y, cm->transform().position().z});
        }
    } else if (state == "fightintro 3") {
        CameraLookBetween(0);
    } else if (state == "normal") {
        // Lasts a single frame: the emote starts here, and chooseDir waits for it to end before it
        // turns the trigger on and picks a direction.
        PlayAnim(emote);
        CameraLookBetween(0.25f);
        velocity.x = 0;
        state = "chooseDir";
    } else if (state == "chooseDir") {
        if (!Playing(emote)) {
            SetTrigger(*this, true);
            float heroX = hero ? hero->transform().position().x : 0;
            runDir = transform().position().x < heroX ? 1.0f : -1.0f;
            FaceDirection(runDir);
            state = "run";
        }
    } else if (state == "run") {
        PlayAnim(run);
        velocity.x = facing * speed;
        if (collisions.left || collisions.right) {
            // HitSideObjects is true when nothing broke, so a solid wall is answered with a full
            // jump; a broken block has already switched the state to bounceBack.
            if (HitSideObjects()) StartJump(false);
        } else if (CheckForEdge(0) && collisions.below) {
            StartJump(true);
        }
        float x = transform().position().x;
        // The state is tested again because a jump or bounce begun just above must not be
        // overwritten at the side limit.
        if (state == "run" && ((facing < 0 && x <= leftSide) || (facing > 0 && x >= rightSide)))
            state = "normal";
    } else if (state == "crouch" || state == "crouchSmallJump") {
        if (!Playing(crouch)) Jump(state == "crouchSmallJump");
    } else if (state == "jump") {
        HitHeadOnObjects();
        HitSideObjects();
        // A broken side block may have started a bounce, which this landing must not replace.
        if (state == "jump" && collisions.below) {
            PlayAnim(land);
            velocity.x = 0;
            state = "land";
        }
    } else if (state == "land") {
        if (!Playing(land)) state = "run";
    } else if (state == "playerHeld") {
        velocity.x = 0;
        // While disabled, the hero is carried one unit above the boss until TossPlayer enables him
        // again.
        if (hero && !hero->enabled()) {
            Vector3 p = transform().position();
            hero->transform().SetPosition({p.x, p.y + 1, hero->transform().position().z});
        }
        timer = 0;
        if (!Playing(holdPlayer)) {
            // A catch whose toss never came still lets the hero go.
            if (heroHeld_ && hero) hero->SetEnabled(true);
            heroHeld_ = false;
            state = "normal";
        }
    } else if (state == "wallHeld") {
        velocity.x = 0;
        timer -= dt;
        if (timer < 0) {
            boss_moves::Start(anim.get(), throwWall);
            TossPlatform();
            timer = 0.4f;
            state = "wallToss";
        } else if (ControllerButton* b = FirstButton(currentWall.get()); b && b->on != currentWallDirOn) {
            timer = 0.4f;
            if (engine::Animator* a = anim.get(); a && throwWall) a->Play(throwWall, 1.3f);
        }
    } else if (state == "wallToss") {
        timer -= dt;
        if (timer < 0) {
            // The throw may have been played at speed 1.3, so the animator goes back to normal
            // speed. Clearing holdingWall lets Squish react again.
            if (engine::Animator* a = anim.get()) a->speed = 1;
            holdingWall = false;
            SetTrigger(*this, true);
            wall = nullptr;
            state = "normal";
        }
    } else if (state == "crush") {
        // Refilled on each pass while the elevator presses down, so crushEnd starts with the full
        // unsquishTime. The hit is still to be counted, so a count of 1 means this crush is the
        // last.
        timer = unsquishTime;
        if (hits <= 1 && hero) hero->state = "ganbareforever";
    } else if (state == "crushEnd") {
        PlayAnim(hits < 2 && bossBehavior ? bossBehavior->defeated : unsquish);
        timer -= dt;
        // The argument climbs from 0 to 1 as the timer empties. With the default crushHeigh, an
        // eased value of 0.5 gives a height of 0.1 + 0.9 * 0.5 = 0.55.
        float e = unsquishTime > 0 ? Math::Elastic2(1 - timer / unsquishTime) : 1;
        Vector2 s = crushHeigh + (Vector2(1, 1) - crushHeigh) * e;
        transform().SetLocalScale({s.x, s.y, 1});
        if (timer < 0) {
            TakeHit();
            // With no hits left TakeHit has already set defeated1, and that state has to stay.
            if (hits > 0) {
                SetTrigger(*this, true);
                state = "normal";
                holdingWall = false;
                wall = nullptr;
            }
            transform().SetLocalScale({1, 1, 1});
        }
    } else if (state == "bounceBack") {
        timer -= dt;
        if (collisions.below) {
            velocity = Vector2::zero();
            // Ground contact stops the movement at once, but the run resumes only after the 0.25 s
            // have passed as well.
            if (timer < 0) state = "run";
        }
    }

    // Touching ground ends the series of tosses, so the next one starts from the base strength.
    if (hero && hero->collisions.below) playerTossStrength = 1;
    if (BossSceneBehavior* b = bossBehavior.get()) b->BossBehavior();
}

void BossToy::StartJump(bool smallJump) {
    velocity = Vector2::zero();
    state = smallJump ? "crouchSmallJump" : "crouch";
    PlayAnim(crouch);
}

// A small jump halves both speeds and so quarters the height: 1.166 units become about 0.29. The
// ground flag is cleared so that the jump state doesn't take the old contact for a landing.
void BossToy::Jump(bool smallJump) {
    state = "jump";
    PlayAnim(jump);
    velocity = {facing * 3, jumpVelocity};
    if (smallJump) velocity = velocity * 0.5f;
    collisions.below = false;
}

void BossToy::HitHeadOnObjects() {
    block_rays::HitHead(*this, [this](BreakableObject* bo) {
        BreakBlock(bo);
        boss_moves::Shake({0, 4}, 0.25f);
    });
}

// Returns true when no block was broken, which tells the run state that it faces something it has
// to jump over.
bool BossToy::HitSideObjects() {
    int broken = block_rays::HitSide(*this, [this](BreakableObject* bo) {
        BreakBlock(bo);
        boss_moves::Shake({0, 4}, 0.25f);
        EnterBounceBack();
    });
    return broken == 0;
}

// Breaks side blocks without the bounce, so state and velocity are not changed here.
void BossToy::CheckWall() {
    block_rays::HitSide(*this, [this](BreakableObject* bo) {
        BreakBlock(bo);
        boss_moves::Shake({0, 4}, 0.25f);
    });
}

// Assigns fixed values instead of adding to them, so several blocks broken in one call bounce the
// boss no harder than one: 2.2 * 0.75 = 1.65 backwards with the default speed.
void BossToy::EnterBounceBack() {
    state = "bounceBack";
    boss_moves::Start(anim.get(), bounceBack);
    collisions.below = false;
    velocity = {facing * speed * -0.75f, jumpVelocity * 0.25f};
    timer = 0.25f;
}

// Tells a stomp from an elevator by comparing `t` with the hero's transform. Anything else counts
// as an elevator, even null, which leaves no wall or button and simply lets the hold time run out.
void BossToy::Squish(engine::Transform* t) {
    // Once beaten, or while it holds an elevator, nothing changes its state.
    if (dead || holdingWall || hits <= 0) return;
    velocity = Vector2::zero();
    SetTrigger(*this, false);
    Player* hero = player.get();
    if (hero && t == &hero->transform()) {
        state = "playerHeld";
        hero->SetEnabled(false);
        heroHeld_ = true;
        boss_moves::Start(anim.get(), holdPlayer);
        hero->PlayAnimation(hero->balance, false, 1);
        return;
    }
    // An elevator came down on it; a hero caught just now goes free.
    if (heroHeld_ && hero) hero->SetEnabled(true);
    heroHeld_ = false;
    holdingWall = true;
    state = "wallHeld";
    boss_moves::Start(anim.get(), holdPlatform);
    wall = t ? &t->gameObject() : nullptr;
    timer = holdPlatformTime;
    currentWall = t ? t->gameObject().GetComponent<RaisableWall>() : nullptr;
    if (ControllerButton* b = FirstButton(currentWall.get())) {
        // The direction is remembered so that wallHeld can notice a button flipped during the
        // hold. The lock lasts slightly longer than the hold, 3.51 s for 3.5 s, so it doesn't run
        // out first.
        currentWallDirOn = b->on;
        b->TemporarilyDontWork(holdPlatformTime + 0.01f, notWorkingButton);
    }
}

// Throws the hero up and against the boss's facing; in one airborne series the upward speed goes
// 9, 10.8, 12.6. Clearing his ground flag keeps States from resetting the strength on a stale
// contact.
void BossToy::TossPlayer() {
    Player* hero = player.get();
    if (!hero) return;
    hero->collisions.below = false;
    hero->velocity.y = playerTossStrength * 9;
    hero->velocity.x = -(facing * playerTossStrength);
    hero->SetEnabled(true);
    heroHeld_ = false;
    SetTrigger(*this, false);
    if (hero->facing == facing) hero->FlipFacing();
    hero->PlayAnimation(hero->balance, false, 1);
    playerTossStrength += 0.2f;
}

// Flips the button to send the elevator the other way, then locks it for 2.5 s. Without a button
// nothing is thrown, though wallToss still runs its course.
void BossToy::TossPlatform() {
    ControllerButton* b = FirstButton(currentWall.get());
    if (!b) return;
    if (b->on)
        b->Release();
    else
        b->Press();
    b->TemporarilyDontWork(2.5f, notWorkingButton);
    Vector3 at = b->transform().position();
    Spawn(outOfServiceSmoke, {at.x, at.y});
}

// Each hit takes half a second off the next hold, so from 3.5 s it goes to 3, 2.5 and 2. The last
// hit turns the trigger off and sends the boss up under reduced gravity for a slow fall.
void BossToy::TakeHit() {
    if (hits <= 0) return;
    --hits;
    PlaySound(bossSquish);
    holdPlatformTime -= 0.5f;
    if (hits != 0) return;
    SetTrigger(*this, false);
    Player* hero = player.get();
    if (hero) hero->state = "ganbareforever";
    velocity = {(hero ? hero->facing : 1.0f) * 0.25f, 4};
    collisions.below = false;
    state = "defeated1";
    gravity *= 0.275f;
    BossSceneBehavior* b = bossBehavior.get();
    if (AudioManager* a = am.get(); a && b && b->bossDefeatMusic) a->PlayBMG(b->bossDefeatMusic, false, 1, true);
}

// PlatformCushBoss asks this before starting a crush, so `wall` and holdingWall have to stay set
// for the whole hold.
bool BossToy::HoldingThis(const engine::GameObject* t) const {
    return holdingWall && t && wall.get() == t;
}

void BossToy::BreakAllBlocks() {
    if (BossSceneBehavior* b = bossBehavior.get())
        b->BreakAllPlacedBlocks();
    else
        boss_moves::BreakAll(nullptr);
    boss_moves::Shake({0, 6}, 0.4f);
    Player* hero = player.get();
    // A hero on the ground is popped up by the shock; one already in the air keeps his velocity.
    if (hero && (hero->collisions.below || hero->collisions.onSlope)) {
        hero->velocity = {0, 2.5f};
        hero->collisions.below = false;
    }
}

void BossToy::Spring(engine::Component* springRef) {
    state = "jump";
    PlayAnim(jump);
    if (springRef) BreakBlock(springRef->gameObject().GetComponent<BreakableObject>());
    boss_moves::Shake({0, 2.5f}, 0.3f);
}

// Gravity is left as it is, so the launch speed follows from the time alone and the height is
// merely recorded.
void BossToy::CalculateJumpValues(bool useCustomVals, float t, float h) {
    float time = useCustomVals ? t : timeToJumpApex;
    float height = useCustomVals ? h : jumpHeight;
    _timeToJumpApex = time;
    _jumpHeight = height * valPerTile;
    jumpVelocity = std::fabs(gravity) * time;
}
