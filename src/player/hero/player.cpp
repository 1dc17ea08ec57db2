// The hero's body: creation, the per-frame step, gravity, take-off, facing and the small
// operations its clips call by name.
#include "player/hero/player.h"
#include "engine/anim/animator.h"

#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/input/cheats.h"
#include "core/manager/game_manager.h"
#include "engine/math/mathf.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"

using engine::Time;
using engine::Vector2;
using engine::Vector3;

void Player::Awake() {
    RaycastController::Awake();
    // A second hero destroys its own object and returns before it claims `Instance` or is made to
    // outlive the scene.
    if (Instance && Instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
    engine::DontDestroyOnLoad(&gameObject());
    anim = GetComponent<engine::Animator>();
    animator = anim;
    sr = GetComponent<engine::SpriteRenderer>();
    gm = GameManager::Instance.get();
    if (gm) am = gm->GetComponent<AudioManager>();
}

void Player::Start() {
    Controller2D::Start();
    enemyLayer = engine::LayerMask::GetMask({"Enemies", "EnemiesNoCollide"});
    // Another try, in case the manager did not exist yet when Awake ran.
    if (!gm) gm = GameManager::Instance.get();
    if (gm) gm->player = this;
}

void Player::OnDestroy() {
    // A duplicate being destroyed must not clear the reference to the surviving hero.
    if (Instance.get() == this) Instance.reset();
}

void Player::Update() {
    if (gm && gm->levelTransitioning) return;
    // Gravity comes first so that the state's step can override it; the position changes only in
    // the Move below.
    Gravity();
    States();
    PostStates();
    if (velocity.x == engine::mathf::Infinity || velocity.y == engine::mathf::Infinity)
        velocity = Vector2::zero();
    // A NaN velocity (a probe divided by a zero speed) skips this frame's move.
    if (!std::isnan(velocity.x) && !std::isnan(velocity.y)) Move(velocity * Time::deltaTime, false);
    specialData.Reset();
}

void Player::PostStates() {
    // WallReducesXVelocity: a fast hero loses speed while pushing a wall ahead.
    if (std::fabs(velocity.x) > _addedJumpXSpeed + _walkSpeed && PushingWallAhead())
        velocity.x *= 0.75f;
    JumpOnEnemyCheck();
}

// Only contact on the side the hero faces counts; a wall behind does not.
bool Player::PushingWallAhead() const {
    return (collisions.right && facing > 0) || (collisions.left && facing < 0);
}

void Player::Gravity() {
    FallUnderGravity(velocity, collisions, gravity, Time::deltaTime);
    // `gravity` is negative once CalculateJumpValues has run and serves here as a speed limit:
    // with the default tuning the fall never exceeds about 21.4 units per second.
    if ((underwater || umbrella) && velocity.y < gravity) velocity.y = gravity;
}

void Player::Jump() {
    if (underwater) {
        engine::Transform& t = transform();
        t.SetPosition(t.position() + Vector3(0, 0.12f, 0));
    }
    // Replaces the whole velocity. With default tuning and facing 1, x is 1.5 + 1.81 = 3.31.
    velocity = {(_walkSpeed + _addedJumpXSpeed) * facing, jumpVelocity};
    Cheats* cheats = gm ? gm->cheats.get() : nullptr;
    if (cheats && cheats->highJump) velocity.y *= 1.25f;
    if (cheats && cheats->longJump) velocity.x *= 1.5f;
    float takeOff = velocity.y;
    // Drops the added jump speed and the long-jump factor as well; the chili factor below still
    // applies, so 1.5 becomes 2.325.
    if (noPauses) velocity.x = _walkSpeed * facing;
    if (chili) {
        velocity.x *= 1.55f;
        if (collisions.slopeAngle > 0) velocity.y = takeOff * 1.15f;
    }
    PlaySound(jumpSound, 1, 1);
}

void Player::NoPauseJump() {
    // Cleared by hand so that checks before the next move already see the hero in the air.
    collisions.below = false;
    state = "jump";
    Jump();
}

// Toggles facing and sprite separately, so they must agree beforehand; SetFacing sets both
// outright.
void Player::FlipFacing() {
    facing = -facing;
    if (sr) sr->flipX = !sr->flipX;
}

void Player::SetFacing(float dir) {
    // Zero counts as left.
    facing = dir <= 0 ? -1.0f : 1.0f;
    if (sr) sr->flipX = dir <= 0;
}

// Solves for a jump that rises `height` tiles in `apex` seconds: g = -2h/t² and v = |g|t. The
// defaults give h = 2 * 0.583 = 1.166, gravity about -21.4 and take-off speed about 7.07. `apex`
// must not be 0, since its square is the divisor.
void Player::CalculateJumpValues(bool useCustomVals, float apex, float height) {
    if (!useCustomVals) {
        apex = timeToJumpApex;
        height = jumpHeight;
    }
    _jumpHeight = height * valPerTile;
    gravity = -2 * _jumpHeight / (apex * apex);
    jumpVelocity = std::fabs(gravity) * apex;
    _timeToJumpApex = apex;
}

// Starts from the tuned speeds each time, so earlier custom values do not linger. A custom value
// of -1 keeps the tuned one.
void Player::SetMovementSpeed(bool useCustomVals, float walk, float addedJump) {
    _walkSpeed = walkSpeed;
    _addedJumpXSpeed = addedJumpXSpeed;
    if (!useCustomVals) return;
    if (walk != -1) _walkSpeed = walk;
    if (addedJump != -1) _addedJumpXSpeed = addedJump;
}

void Player::Footstep() {
    if (!gm || !gm->gameplayLevel || gm->levelTransitioning || !levelData) return;
    // Replacement step sounds count only as a pair; with just one set, both feet use the normal
    // sounds.
    bool cover = tempStepSoundL && tempStepSoundR;
    const Sound& left = cover ? tempStepSoundL : stepSoundL;
    const Sound& right = cover ? tempStepSoundR : stepSoundR;
    PlaySound(stepLeft ? left : right, 1, Time::timeScale);
    stepLeft = !stepLeft;
}

void Player::LandSound() {
    PlaySound(landSound, 1, Time::timeScale);
}

void Player::SwallowSound() {
    if (swallowSound) PlaySound(swallowSound, 1, 1);
}

void Player::ConsumeChili() {
    if (engine::GameObject* c = chiliToEat.get()) engine::Destroy(c);
}

void Player::StartChiliFlames() {
    // One flame at a time: a second call does nothing until DestroyFlames has cleared the
    // reference.
    if (chiliFireObj || !chiliFireParticle) return;
    engine::GameObject* fire = Spawn(chiliFireParticle, transform().position());
    if (!fire) return;
    fire->transform().SetParent(&transform(), true);
    // Set after parenting, so the offset is measured from the hero.
    fire->transform().SetLocalPosition({0, 0.5f, 0});
    chiliFireObj = fire;
    chiliFirePs = fire->GetComponent("ParticleSystem");
}

void Player::CrouchCheck() {
    if (!collisions.below) return;
    // Looks 0.05 units above the head. A hit at distance 0 is ignored, and a low ceiling squashes
    // the hero to 1.1 by 0.9.
    engine::RaycastHit2D hit = Cast(raycastOrigins.top, Vector2::up(), 0.05f, collisionMask);
    // Depth scale stays 1: a flat depth would leave the hero's matrix without an inverse.
    if (hit && hit.distance != 0)
        transform().SetLocalScale({1.1f, 0.9f, 1});
    else
        transform().SetLocalScale({1, 1, 1});
}

void Player::ForceSpeedDust() {
    // SpeedDust does nothing without ground contact, so contact is claimed first.
    collisions.below = true;
    speedDustTimer = 0;
    SpeedDust();
}

void Player::SpeedDust() {
    if (!collisions.below) return;
    if (engine::GameObject* d = Spawn(dust, transform().position()))
        d->transform().SetLocalScale({facing, 1, 1});
    speedDustTimer = speedDustTime;
}

void Player::PlaySound(const Sound& clip, float volume, float pitch, float pitchVar, float volVar) {
    if (!clip) return;
    // Play takes both variations ahead of the pitch, unlike this method; as all are floats, a swap
    // would still compile.
    if (AudioManager* a = am.get())
        a->Play(clip, volume, pitchVar, volVar, pitch, false, -1, false);
}

engine::GameObject* Player::Spawn(const engine::Ref<engine::GameObject>& tmpl, Vector2 at) {
    engine::GameObject* t = tmpl.get();
    if (!t) return nullptr;
    return engine::Instantiate(*t, Vector3(at.x, at.y, 0));
}

void Player::SetSortingLayer(const char* layer) {
    if (sr) sr->sortingLayerName = layer;
}

void Player::SetSpriteVisible(bool visible) {
    if (sr) sr->SetEnabled(visible);
}

void Player::EnableCollider(bool on) {
    if (collider2d) collider2d->SetEnabled(on);
}

void Player::Shiver(float unitsPerShake) {
    engine::Transform& t = transform();
    t.SetPosition(t.position() + Vector3(deathShake * unitsPerShake, 0, 0));
    // The sign flips each time, so two equal calls cancel out: +0.1, then -0.1.
    deathShake = -deathShake;
}

float Player::CameraY() const {
    if (engine::Camera* cam = engine::Camera::main()) return cam->transform().position().y;
    return transform().position().y;
}

void Player::DestroyFlames() {
    if (engine::GameObject* f = chiliFireObj.get()) engine::Destroy(f);
    // Clearing the reference lets StartChiliFlames light a new flame.
    chiliFireObj.reset();
    chiliFirePs.reset();
}
