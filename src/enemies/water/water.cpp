// The swimmers' wave, the eel's charge, the flying fish's leap and the torpedo's run and blast.
#include "enemies/water/water.h"

#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/camera/camera_helpers.h"
#include "core/camera/camera_shake.h"
#include "core/camera/game_camera.h"
#include "core/manager/game_manager.h"
#include "engine/anim/animator.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/platform/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "player/hero/player.h"
#include "player/session/level_view.h"
#include "tools/removers/breakable_object.h"

using engine::Time;
using engine::Vector2;
using engine::Vector3;

namespace {

// Zero counts as positive, so the result is never 0.
float Sign(float v) { return v < 0 ? -1.0f : 1.0f; }

}  // namespace

void SineWave::SetUpWave(Vector3 localPos) {
    initial = localPos;
    // lastVal starts at the placed point although sinTime may start further along the wave. The
    // first WaveStep therefore yields a velocity that also covers the way to the starting phase.
    lastVal = thisVal = Axis(localPos);
    // Leaves before the divisions below, which a zero speed or amplitude would break. With
    // frequency 0 the sine is 0, so WavePos returns the placed coordinate.
    if (Flat()) {
        frequency = 0;
        sinTime = 0;
        return;
    }
    // This makes the top speed of the wave, amplitude times frequency, equal to speed. Speed 1 and
    // amplitude 0.5 give 2 radians per second, a full wave in about 3.14 s.
    frequency = speed / amplitude;
    // Sign(speed) cancels the sign that speed gave to frequency. With frequency 2, an
    // initialOffset of 0.5 starts at 0.5 / 2 * 1.5 = 0.375 s, a phase of 0.75 radians.
    sinTime = Sign(speed) * initialOffset / frequency * 1.5f;
}

float SineWave::WavePos(float addedSinTime) const {
    return Axis(initial) + amplitude * std::sin(frequency * (sinTime + addedSinTime));
}

float SineWave::GetInitialTimeOffset() const {
    if (Flat()) return 0;
    return initialOffset / frequency * 1.5f * Sign(speed);
}

Vector2 SineWave::GetStartingOffset() const {
    // The distance along the wave from the current phase to the one the initial offset adds.
    float d = WavePos(GetInitialTimeOffset()) - WavePos(0);
    return vertical ? Vector2(0, d) : Vector2(d, 0);
}

void SineWave::WaveStep(float dt, Vector2& velocity) {
    // Guards the division below; velocity keeps its previous value on such a frame.
    if (dt == 0) return;
    sinTime += dt;
    thisVal = WavePos(0);
    // Speed is worked back from the change in position, so a move of velocity * dt lands on the
    // wave. lastVal must then be brought up to date, or the next step would cover this stretch
    // twice.
    float v = (thisVal - lastVal) / dt;
    velocity = vertical ? Vector2(0, v) : Vector2(v, 0);
    lastVal = thisVal;
}

// Fish and eel.

void EnemyFish::Awake() {
    Enemy::Awake();
    addedActivationBounds = addedActivateBuffer;
}

void EnemyFish::Start() {
    Enemy::Start();
    SwimStart();
}

// The order matters: the wave is set up from the placed point, then one step and one move at once
// take the swimmer to its starting phase, so the jump there is over before regular frames begin.
void EnemyFish::SwimStart() {
    SetUpWave(transform().localPosition());
    if (engine::Animator* a = anim.get()) a->speed = animationSpeed;
    SinMovement();
    Move(velocity * Time::deltaTime, false);
}

void EnemyFish::SinMovement() {
    WaveStep(useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime, velocity);
}

// A vertical swimmer turns to the hero, a horizontal one to its own motion. A positive difference
// gives x scale -1, a negative one 1, and zero keeps the last facing.
void EnemyFish::FaceSwim() {
    float d = 0;
    if (vertical) {
        if (Player* hero = player.get()) d = hero->transform().position().x - transform().position().x;
    } else {
        d = velocity.x;
    }
    Vector3 s = transform().localScale();
    if (d > 0) transform().SetLocalScale({-1, s.y, s.z});
    if (d < 0) transform().SetLocalScale({1, s.y, s.z});
}

void EnemyFish::States() {
    if (state != "normal") return;
    SinMovement();
    FaceSwim();
}

void EnemyEel::Awake() {
    // The eel takes no activation buffer of its own.
    Enemy::Awake();
}

void EnemyEel::Start() {
    Enemy::Start();
    SwimStart();
}

void EnemyEel::Glow(const Clip& clip) {
    if (engine::Animator* a = lightAnimator.get(); a && clip) a->Play(clip);
}

// Stops the slot only if this eel started the sound, so an eel that never hummed does not silence
// whatever else plays there.
void EnemyEel::StopHum() {
    if (playingElectricSound)
        if (AudioManager* a = am.get()) a->Stop(electricSoundSlot);
    playingElectricSound = false;
}

void EnemyEel::States() {
    EnemyFish::States();
    timer -= Time::deltaTime;
    if (timer < 0) {
        // squishable doubles as the charge flag: true means at rest. With the default times the
        // eel rests 3 s, then is charged and cannot be stomped for 0.5 s. The timer runs even when
        // EnemyFish::States returns early.
        if (squishable) {
            PlayAnim(electric, true);
            Glow(lightLarge);
            squishable = false;
            timer = electTime;
        } else {
            PlayAnim(defaultClip, true);
            Glow(noLight);
            squishable = true;
            timer = nonElecTime;
            StopHum();
        }
    }
    // Tried on each charged frame until the hum starts, so an eel that comes near the view in
    // mid-charge still gets its sound.
    if (!squishable && !playingElectricSound && electricSound) {
        std::optional<engine::Bounds> cam = level_view::CameraBox();
        if (!cam) return;
        engine::Bounds near = *cam;
        // extents are half sizes, so the box grows by 0.875 on each side and the hum can start
        // just outside the view.
        near.extents.x += 1.75f / 2;
        near.extents.y += 1.75f / 2;
        Vector3 p = transform().position();
        bool inside = p.x >= near.min().x && p.x <= near.max().x && p.y >= near.min().y &&
                      p.y <= near.max().y;
        if (inside)
            if (AudioManager* a = am.get()) {
                a->Play(electricSound, 1, 0, 0, 1.15f, true, electricSoundSlot, false);
                playingElectricSound = true;
            }
    }
}

void EnemyEel::OnDisable() {
    Enemy::OnDisable();
    // An eel disabled in mid-charge does not get to the branch in States that ends the hum, so it
    // is ended here.
    StopHum();
}

// Flying fish.

void EnemyFlyingFish::Start() {
    if (!bomb) shrinkColliderBy = 0.55f;
    Enemy::Start();
    // The leap falls at 45 percent of the hero's gravity. Without a hero the gravity stays as it
    // was.
    if (Player* hero = player.get()) gravity = hero->gravity * 0.45f;
    // The swimming height, to which each leap returns.
    desiredY = transform().position().y;
    PlayAnim(swim, true);
}

bool EnemyFlyingFish::InRange() const {
    Player* hero = player.get();
    if (!hero) return false;
    // Only the horizontal distance counts; a hero far above or below is still in range.
    return std::fabs(hero->transform().position().x - transform().position().x) < xRange;
}

void EnemyFlyingFish::StartJump() {
    PlayAnim(preAttack, true);
    // The cooldown timer is reused as the wind-up: States starts the leap once these 0.3 s have
    // run out.
    cooldownTimer = 0.3f;
    state = "prejump";
}

void EnemyFlyingFish::Splash() {
    Spawn(waterSplash, transform().position());
    if (splashSound) PlaySound(splashSound);
}

void EnemyFlyingFish::States() {
    cooldownTimer -= Time::deltaTime;
    if (state == "normal") {
        velocity.x = facing * speed;
        if (!jumped && InRange() && cooldownTimer < 0) StartJump();
    } else if (state == "prejump") {
        if (cooldownTimer < 0) {
            // Switched on for the leap and off again on landing. velocity.x is left as "normal"
            // set it, so the leap carries on forward.
            useGravity = true;
            velocity.y = jumpStrength;
            PlayAnim(jumpUp, true);
            Splash();
            squishable = false;
            state = "jump";
        }
    } else if (state == "jump") {
        // The landing is looked for only on the way down, so the start of the leap at the swimming
        // height does not count as one.
        if (velocity.y < 0) {
            PlayAnim(jumpDown);
            Vector3 p = transform().position();
            if (p.y < desiredY) {
                // Put back exactly on the line, so overshoot does not add up from leap to leap.
                transform().SetPosition({p.x, desiredY, p.z});
                useGravity = false;
                cooldownTimer = cooldown;
                velocity.y = 0;
                PlayAnim(swim, true);
                squishable = true;
                Splash();
                state = "normal";
            }
        }
    }
}

void EnemyFlyingFish::Squish(engine::Transform* t) {
    // Tested before the base call, so a stomp that is ignored spawns no particle.
    if (dead || frozen) return;
    Enemy::Squish(t);
    Spawn(squishParticle, transform().position());
}

// Torpedo.

void EnemyTorpedo::Start() {
    shrinkColliderBy = 0.6f;
    Enemy::Start();
    if (engine::ParticleSystem* p = bubbleParticle.get()) p->Stop();
    // The shake runs across the line of travel: a torpedo moving along x is shaken along y, and
    // the other way round.
    if (dir.x != 0) shakeDirT.y = 3;
    if (dir.y != 0) shakeDirT.x = 3;
}

void EnemyTorpedo::SpeedUp() {
    velocity += dir * speedIncrease * Time::deltaTime;
    // The limit multiplies dir, so its parts are meant to be 1, 0 or -1. From rest at 3 per second
    // squared, the default limit of 2 is reached after about 0.67 s.
    if (std::fabs(velocity.x) > maxSpeed) velocity.x = maxSpeed * dir.x;
    if (std::fabs(velocity.y) > maxSpeed) velocity.y = maxSpeed * dir.y;
}

void EnemyTorpedo::States() {
    if (state != "normal" || gone_) return;
    if (!launchSndPlayed) {
        launchSndPlayed = true;
        if (launchSound)
            if (AudioManager* a = am.get()) a->Play(launchSound, 1.6f, 0, 0, 1.6f, false, -1, false);
    }
    if (engine::ParticleSystem* p = bubbleParticle.get(); p && !p->IsPlaying()) p->Play();
    SpeedUp();
    // Flying sideways, a touch on either side counts; flying up or down, only the side ahead does.
    bool wall = dir.y == 0 ? (collisions.left || collisions.right)
                           : (dir.y < 0 ? collisions.below : collisions.above);
    if (wall) {
        Explode();
        return;
    }
    if (shakeTime > 0) {
        engine::Transform& t = transform();
        auto shift = [&](float f) {
            t.SetPosition(t.position() + Vector3(shakeDirT.x, shakeDirT.y, 0) * (f / 32));
        };
        if (!shaking) {
            shaking = true;
            // Half a swing out, then full swings in turn, then half a swing back. With a shakeDirT
            // of 3 a full swing is 3/32, about 0.094, so the torpedo goes between +0.047 and
            // -0.047 and ends on its line.
            shift(0.5f);
            shakeDirT = -shakeDirT;
        }
        shakeTime -= Time::deltaTime;
        shift(1);
        shakeDirT = -shakeDirT;
        if (shakeTime <= 0) shift(0.5f);
    }
}

Vector2 EnemyTorpedo::BlastOffset(Vector2 d) {
    if (d.y == 0) return {d.x * 0.55f, 0};
    return d.y < 0 ? Vector2(0, -0.2f) : Vector2(0, 0.2f);
}

float EnemyTorpedo::BlastRotation(Vector2 d) {
    // The blast is unturned when travelling down: right gives 90, left -90 and up 180.
    if (d.y == 0) return d.x * 90;
    return d.y < 0 ? 0.0f : 180.0f;
}

// Returns null when no template is set; Explode passes that on and BlowUpWalls copes with it.
engine::GameObject* EnemyTorpedo::SpawnBlast(const engine::Ref<engine::GameObject>& tmpl) {
    engine::GameObject* t = tmpl.get();
    if (!t) return nullptr;
    Vector2 at = Vector2(transform().position()) + BlastOffset(dir);
    engine::GameObject* boom = engine::Instantiate(*t, Vector3(at.x, at.y, 0));
    boom->transform().SetRotation(engine::Quaternion::Euler(0, 0, BlastRotation(dir)));
    return boom;
}

void EnemyTorpedo::Sway() {
    GameCamera* cam = gm ? gm->cam.get() : nullptr;
    if (CameraShake* shake = cam ? cam->shake.get() : nullptr)
        shake->SinShakeCamera({0, 5}, 0.5f, 1, true, true, true);
}

void EnemyTorpedo::Explode() {
    if (gone_) return;
    if (explodeSnd) {
        if (AudioManager* a = am.get()) a->Play(explodeSnd, 0.8f, 0, 0, 1, false, -1, false);
        engine::Log::Info("explode");
    }
    engine::GameObject* boom = SpawnBlast(exlposion);
    std::optional<engine::Bounds> cam = level_view::CameraBox();
    // With no camera box the blast counts as out of view, and the torpedo goes without a sway.
    bool inView = cam && level_view::SpriteBoxAt(sr.get(), transform().position(), 0).Intersects2D(*cam);
    // The walls go before the torpedo switches its own collider off.
    BlowUpWalls(boom);
    if (inView) {
        Sway();
        ResetSway();
    } else {
        Die();
    }
}

void EnemyTorpedo::BlowUpWalls(engine::GameObject* explosion) {
    engine::BoxCollider2D* body = collider2d.get();
    if (!body) return;
    Vector2 at = Vector2(transform().position()) + body->offset();
    float angle = transform().rotation().eulerAngles().z;
    // A quarter larger than the body, so the search reaches walls it merely touches. A side of 1
    // reaches 0.125 further at each end.
    auto found = engine::Physics2D::OverlapBoxAll(at, body->size() * 1.25f, angle);
    // May stay null, with no blast or a blast without a box; breakable objects are broken all the
    // same.
    engine::BoxCollider2D* blastBox =
        explosion ? explosion->GetComponent<engine::BoxCollider2D>() : nullptr;
    for (engine::Collider2D* c : found) {
        if (!c || &c->gameObject() == &gameObject()) continue;
        if (auto* b = c->gameObject().GetComponent<BreakableObject>()) {
            b->Break();
            if (blastBox) blastBox->SetEnabled(false);
        } else if (blastBox) {
            blastBox->SetEnabled(true);
        }
    }
}

void EnemyTorpedo::OnTriggerEnter2D(engine::Collider2D& other) {
    Player* hero = player.get();
    if (gone_ || dead || !hero || &other.gameObject() != &hero->gameObject()) return;
    // Hitting the hero does not go through Explode: it has its own blast, breaks no walls and
    // sways without asking whether it is in view.
    SpawnBlast(hitPlayerExplosion);
    Sway();
    ResetSway();
}

void EnemyTorpedo::SwitchOff() {
    // Set first and checked by the other endings, so a torpedo ends only once. The object itself
    // lives on, hidden and without colliders, until Die or the routine destroys it.
    gone_ = true;
    if (engine::BoxCollider2D* trig = enemyTrigger.get()) trig->SetEnabled(false);
    if (engine::SpriteRenderer* s = sr.get()) s->SetEnabled(false);
    noCollisions = true;
    activated = false;
    SetEnabled(false);
    if (engine::BoxCollider2D* body = collider2d.get()) body->SetEnabled(false);
}

void EnemyTorpedo::ResetSway() {
    if (gone_) return;
    SwitchOff();
    StartRoutine(ResetSwayRoutine());
}

engine::Routine EnemyTorpedo::ResetSwayRoutine() {
    // Counted in real time, so a slowed or stopped game clock does not hold up the return of the
    // ship's sway.
    co_await engine::WaitForSecondsRealtime(0.5f);
    if (ShipCameraSway* s = ShipCameraSway::Instance.get()) s->RestartSway();
    engine::Destroy(&gameObject());
}

// The ending without a camera sway: nothing has to be restarted later, so the object is destroyed
// at once.
void EnemyTorpedo::Die() {
    if (gone_) return;
    SwitchOff();
    engine::Destroy(&gameObject());
}
