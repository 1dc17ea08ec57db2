/*
 * Runs a cart that follows track by raycasts, carries the hero and crashes into walls. Update
 * waits until the hero is near, then sets the velocity, reacts to the hero's state and calls
 * MoveCart. MoveCart builds the frame's step `m`, which the jump and collision helpers may rewrite
 * before it is applied, and LateUpdate pins the rider to the result. `onTrack`, `trackAngle` and
 * `currentTrack` carry the track contact from frame to frame, and `lastMoveAmount` gives the next
 * jump its launch speed.
 */
#include "level/cart/mine_cart.h"

#include <algorithm>
#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/camera/camera_man.h"
#include "core/camera/game_camera.h"
#include "core/links/hero_links.h"
#include "core/manager/game_manager.h"
#include "engine/anim/animator.h"
#include "engine/math/mathf.h"
#include "engine/object/world.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "level/cart/mine_cart_player_hitbox.h"
#include "player/hero/player.h"

using engine::RaycastHit2D;
using engine::Time;
using engine::Vector2;
using engine::Vector3;

namespace {

// Zero counts as positive, so a level surface gets a sign too.
float Sign(float v) { return v >= 0 ? 1.0f : -1.0f; }

Vector2 Pos2(const engine::Transform& t) {
    const Vector3 p = t.position();
    return {p.x, p.y};
}

bool OnLayer(const engine::GameObject& go, const char* layer) {
    return go.layer() == engine::Layers::NameToLayer(layer);
}

// Prefers the manager's camera rig and falls back to the shared instance; the result may be null,
// so callers test it.
CameraMan* Rig(GameManager* gm) {
    if (gm && gm->cameraMan) return gm->cameraMan.get();
    return CameraMan::Instance.get();
}

}  // namespace

void MineCart::Start() {
    gm = GameManager::Instance;
    player = Player::Instance;
    // Remembered before any ride changes it, so EndRiding can put the x offset back.
    if (CameraMan* rig = Rig(gm.get())) defaultCamOffset = rig->playerCameraOffset;
    if (engine::ParticleSystem* ps = sparksParticles.get()) {
        ps->Pause();
        ps->Clear();
    }
    anim = GetComponent<engine::Animator>();
    sr = GetComponent<engine::SpriteRenderer>();
    if (player) gravity = player->gravity;
    PlayClip(emptyFlat);
    if (cartPlayerHitbox) cartPlayerHitbox->active = false;
}

void MineCart::Update() {
    const float dt = Time::deltaTime;
    justHitTimer -= dt;
    if (justHitTimer <= 0) justHit = false;
    Player* hero = player.get();
    if (!activated) {
        if (hero) {
            const float x = transform().position().x, hx = hero->transform().position().x;
            activated = hx > x - activateRange && hx < x + activateRange;
        }
        return;
    }
    // On track the fall speed starts from zero each frame, so gravity does not build up during a
    // ride and then fling the cart down when it leaves the rail.
    velocity.y = (onTrack ? 0 : velocity.y) + gravity * dt;
    CartXVelocity();

    if (playerRiding && hero) {
        hero->PlayAnimation(invisiblePlayerRiding, true, 1);
        // EndRiding sets the hero's state to "jump", so this branch and the two below write the
        // real state back after the call. This one also skips the cart's movement for the frame.
        if (hero->state == "easyBubble") {
            EndRiding();
            hero->state = "easyBubble";
            hitOffCart = 1;
            hurtPaused = true;
            return;
        }
        if (hero->state == "death") {
            EndRiding();
            hero->state = "death";
            hitOffCart = 1;
            hurtPaused = false;
            if (gm && gm->am) gm->am->Stop(trackSlot);
            // The blinking may have left the sprite hidden.
            if (sr) sr->SetEnabled(true);
        } else if (hero->state == "win") {
            EndRiding();
            hero->state = "win";
            hero->PlayAnimation(hero->ganbare, false, 1);
            hurtPaused = false;
            if (gm && gm->am) gm->am->Stop(trackSlot);
        }
    } else if (hero && hero->state == "easyBubble") {
        if (cartPlayerHitbox) cartPlayerHitbox->active = false;
        GameCamera* cam = gm ? gm->cam.get() : nullptr;
        if (hitOffCart > 0 && cam) {
            // The cart takes the camera along while the hero floats off.
            cam->cameraMovePercent = 1;
            cam->MoveCamera(false);
            cam->cameraMovePercent = 0;
            // Set to 1 when the hero leaves the cart, so the camera follows for about a second.
            hitOffCart -= dt;
        }
        // During the wait after a crash the knockback plays on; otherwise the cart stands still
        // while the hero floats.
        if (!dontStopMoving) velocity = Vector2::zero();
        const Vector3 p = transform().position();
        // A cart that has dropped below -3 is held 2.25 units under the camera's centre: with the
        // camera at y 0 it sits at -2.25.
        if (p.y < -3)
            if (engine::Camera* main = engine::Camera::main())
                transform().SetPosition({p.x, main->transform().position().y - 2.25f, 0});
    }
    MoveCart();
    AnimateCart();
    SoundAndSparks();
}

// Places the rider after the cart has made its move in Update, so he does not trail a frame
// behind. His velocity is cleared to keep his own motion from building up during the ride.
void MineCart::LateUpdate() {
    if (!playerRiding || !player) return;
    const Vector3 p = transform().position();
    engine::Transform& t = player->transform();
    t.SetPosition({p.x + rideOffset.x, p.y + rideOffset.y, t.position().z});
    player->velocity = Vector2::zero();
}

// Picks the x speed from three cases: thrown back, driven, or rolling out. `xSpeed` is the cart's
// own drive and survives a bounce, during which `velocity.x` is left as the crash set it.
void MineCart::CartXVelocity() {
    const float dt = Time::deltaTime;
    if (bounceBack) {
        // Touching track ends the bounce, but the drive takes over only in the next frame.
        if (onTrack) bounceBack = false;
        return;
    }
    if (playerRiding || dontStopMoving) {
        if (xSpeed < maxSpeed) {
            // A cart starting from rest jumps straight to `minSpeed` and climbs from there to
            // `maxSpeed`.
            xSpeed = std::max(xSpeed, minSpeed);
            xSpeed = std::min(xSpeed + acceloration * dt, maxSpeed);
        }
        velocity.x = xSpeed;
        return;
    }
    if (xSpeed > 0) xSpeed = std::max(0.0f, xSpeed - deacceloration * dt);
    Player* hero = player.get();
    // Replaces the slowed speed, so the empty cart keeps rolling instead of coming to rest.
    if ((hero && (hero->state == "death" || hero->state == "win")) || startRollingImmediatly)
        xSpeed = slowRollSpeed;
    velocity.x = xSpeed;
}

void MineCart::MoveCart() {
    const float dt = Time::deltaTime;
    Vector2 m = velocity * dt;
    const Vector2 here = Pos2(transform());
    // The ray starts one unit above the cart, at the x it is about to reach, so a hit distance of
    // 1 means a surface level with the cart.
    const Vector2 origin{here.x + m.x, here.y + 1};
    // On track the ray reaches 0.4 below the cart, enough to follow a descent; in the air it
    // reaches 0.1, so the cart does not snap down to a rail from afar.
    const float length = onTrack ? 1.4f : 1.1f;
    RaycastHit2D hit = engine::Physics2D::Raycast(origin, Vector2::down(), length, rideLayers);
    // The first ray finds the nearest, and so the highest, surface. Unless that is wanted, a hit
    // on the current track replaces it, which keeps the cart on its own rail where tracks cross.
    // Solid ground takes over when the cart is heading down fast enough.
    if (!preferHighTrack) {
        engine::Physics2D::RaycastNonAlloc(origin, Vector2::down(), length, rideLayers, *hits_);
        for (const RaycastHit2D& h : *hits_) {
            if (currentTrack && h.gameObject() == currentTrack.get()) hit = h;
            if (trackAngle < 0 && velocity.y < -0.25f && currentTrack &&
                OnLayer(*h.gameObject(), "Collide")) {
                hit = h;
                engine::Log::Info("IT HAPPENED");
                break;
            }
        }
    }
    bool landed = true;
    // A surface closer than 0.35 to the ray's start lies more than 0.65 above the cart and does
    // not count as something to ride.
    if (hit && hit.distance >= 0.35f) {
        if (!onTrack) {
            if (m.y > 0)
                landed = false;  // still rising through the surface
            else
                PlaySound(landSound, 1.5f, 0.01f);
        }
        if (landed) {
            onTrack = true;
            const Vector2 n = hit.normal;
            // The angle between the normal and straight up, in degrees. The clamp keeps rounding
            // from pushing the value outside what acos accepts.
            const float a =
                n.magnitude() > 0 ? engine::mathf::Rad2Deg * std::acos(std::clamp(
                                                                  n.normalized().y, -1.0f, 1.0f))
                                  : 0.0f;
            const float s = Sign(n.x);
            // The old slope rises and the new one falls, so the cart has passed a crest and takes
            // off. Jump clears `onTrack`, which skips the snap to the surface below.
            if (trackAngle > 0 && a * s > 0) Jump(m, 0);
            if (onTrack) {
                // Cancels the height difference: at a distance of 0.8 the rail is 0.2 higher, so
                // the step is 0.2 up.
                m.y = 1 - hit.distance;
                // Climbing to the right is positive: a normal of (-0.71, 0.71) gives 45 degrees
                // with sign -1, hence a track angle of 45.
                trackAngle = -(a * s);
                engine::GameObject* on = hit.gameObject();
                currentTrack = on && !OnLayer(*on, "Collide") ? on : nullptr;
            }
        }
    } else if (onTrack) {
        Jump(m, 0);
    }
    // The order matters: each helper tests from the step the one before it left behind.
    CollisionHorizontal(m);
    CollisionVertical(m);
    JumpOnEnemies(m);
    const Vector3 p = transform().position();
    transform().SetPosition({p.x + m.x, p.y + m.y, p.z});
    lastMoveAmount = m;
}

void MineCart::Jump(Vector2& m, float jumpY) {
    const float dt = Time::deltaTime;
    PlayClip(rideJump);
    onTrack = false;
    const float oldAngle = trackAngle;
    trackAngle = 0;
    if (jumpY == 0) {
        jumpY = dt > 0 ? lastMoveAmount.y / dt : 0;
        if (!(oldAngle > 0)) jumpY += 4;
    }
    velocity.y = std::min(jumpY, 12.0f);
    // Half of the gap to `maxSpeed` is made up at once: 4 with a maximum of 6 becomes 5.
    if (velocity.x < maxSpeed) velocity.x += (maxSpeed - velocity.x) * 0.5f;
    currentTrack = nullptr;
    PlaySound(jumpSound, 1, 0);
    m = velocity * dt;
}

// Probes ahead at two heights and throws the cart back on a hit. The second ray uses the step that
// the first may have changed.
void MineCart::CollisionHorizontal(Vector2& m) {
    const float dt = Time::deltaTime;
    for (const float height : {0.45f, 0.70f}) {
        const Vector2 at = Pos2(transform()) + m;
        const RaycastHit2D hit = engine::Physics2D::Raycast({at.x, at.y + height}, Vector2::right(),
                                                            0.25f, collisionLayer);
        if (!hit) continue;
        if (hitParticke)
            engine::Instantiate(*hitParticke, Vector3{hit.point.x + 0.25f, hit.point.y, 0});
        onTrack = false;
        PlayClip(rideJump);
        trackAngle = 0;
        // A further hit while `justHit` is up, such as by the second ray in the same frame, sends
        // the cart down instead of up.
        velocity = justHit ? Vector2{-3, -4.5f} : Vector2{-3, 6};
        m = {-3 * dt, velocity.y * dt};
        bounceBack = true;
        currentTrack = nullptr;
        Crash(0.35f, hit.point);
    }
}

// A ceiling merely stops the rise of an airborne cart, but it crashes one on track. After a
// horizontal crash `onTrack` is already false, so the same frame cannot crash twice.
void MineCart::CollisionVertical(Vector2& m) {
    const float dt = Time::deltaTime;
    const Vector2 at = Pos2(transform()) + m;
    const RaycastHit2D hit =
        engine::Physics2D::Raycast({at.x, at.y + 0.65f}, Vector2::up(), 0.15f, collisionLayer);
    if (!hit) return;
    if (!onTrack) {
        velocity.y = 0;
        m.y = 0;
        return;
    }
    if (hitParticke)
        engine::Instantiate(*hitParticke, Vector3{hit.point.x, hit.point.y + 0.33f, 0});
    onTrack = false;
    PlayClip(rideJump);
    trackAngle = 0;
    velocity = {-1, -3};
    m = {-dt, -3 * dt - 1};  // the cart drops a whole unit at once
    bounceBack = true;
    currentTrack = nullptr;
    Crash(0.1f, hit.point);
}

// Works only for a cart falling through the air. The loop goes on after a hit, so one landing can
// squish several enemies, and the fixed speed of 6 bypasses Jump's derived one.
void MineCart::JumpOnEnemies(Vector2& m) {
    if (onTrack || velocity.y >= 0) return;
    const Vector2 here = Pos2(transform());
    for (const float dx : {-0.16f, 0.0f, 0.32f}) {
        const RaycastHit2D hit = engine::Physics2D::Raycast({here.x + m.x + dx, here.y},
                                                            Vector2::down(), 0.13f, enemyLayer);
        if (!hit || !hit.gameObject()) continue;
        HeroEnemy* e = hit.gameObject()->GetComponent<HeroEnemy>();
        if (!e) continue;
        Player* hero = player.get();
        if (hero && hero->hopOnEnemyParticle && hit.collider) {
            const engine::Bounds b = hit.collider->bounds();
            const Vector2 at = Vector2{b.center.x, b.center.y + hit.collider->offset().y} +
                               e->SquishParticleOffset();
            engine::Instantiate(*hero->hopOnEnemyParticle, Vector3{at.x, at.y, 0});
        }
        e->Squish(nullptr);
        Jump(m, 6);
    }
}

void MineCart::Crash(float wait, Vector2 at) {
    justHit = true;
    justHitTimer = 0.05f;
    // Keeps Update from zeroing the knockback until CrashWait lowers the flag. While `bounceBack`
    // is set, CartXVelocity does not treat it as a reason to drive on.
    dontStopMoving = true;
    if (Player* hero = player.get()) hero->Death(false, at, false);
    StartRoutine(CrashWait(wait));
}

engine::Routine MineCart::CrashWait(float wait) {
    co_await engine::WaitForSeconds(wait);
    dontStopMoving = false;
}

void MineCart::OnTriggerEnter2D(engine::Collider2D& col) {
    TakeHero(col);
}

// Repeats the test while contact lasts, so a hero who enters while rising is caught once he starts
// to fall.
void MineCart::OnTriggerStay2D(engine::Collider2D& col) {
    TakeHero(col);
}

void MineCart::TakeHero(engine::Collider2D& col) {
    Player* hero = player ? player.get() : Player::Instance.get();
    if (playerRiding || !hero || &col.gameObject() != &hero->gameObject()) return;
    const float y = transform().position().y, hy = hero->transform().position().y;
    // Bubble invincibility widens the catch by a quarter unit: with the cart at y 2, a falling
    // hero at 1.8 is taken only while he has it.
    const bool above = hy > y || (hero->HasBubbleInvincibility() && hy > y - 0.25f);
    if (above && hero->velocity.y < 0) {
        player = hero;
        StartRiding();
    }
}

// Refuses a hero who is floating, riding something else, dead or done with the level, and changes
// nothing then. Otherwise `playerRiding` hands his position over to LateUpdate.
void MineCart::StartRiding() {
    Player* hero = player.get();
    if (!hero) return;
    const std::string& s = hero->state;
    if (s == "easyBubble" || s == "ridingnimbus" || hero->dead || s == "win") return;
    if (cartPlayerHitbox) cartPlayerHitbox->active = true;
    hero->velocity = Vector2::zero();
    const Vector3 p = transform().position();
    hero->transform().SetPosition({p.x + rideOffset.x, p.y + rideOffset.y, p.z});
    playerRiding = true;
    hero->state = "ridingCart";
    hero->PlayAnimation(invisiblePlayerRiding, false, 1);
    hero->velocity = Vector2::zero();
    PlayClip(rideFlat);
    SetRigOffsetX(lookAhead);
}

// Undoes StartRiding and pops the hero off with a small hop. The cart's own flags are reset even
// if the hero is gone.
void MineCart::EndRiding() {
    Player* hero = player.get();
    if (cartPlayerHitbox) cartPlayerHitbox->active = false;
    playerRiding = false;
    if (!hero) return;
    hero->state = "jump";
    const Vector3 p = transform().position();
    hero->transform().SetPosition({p.x - 0.05f, p.y + 0.26f, p.z});
    hero->velocity = {0, 3};
    // Without this, a leftover ground contact could contradict the hop.
    hero->collisions.below = false;
    hero->PlayAnimation(hero->jump, false, 1);
    SetRigOffsetX(defaultCamOffset.x);
}

// Chooses the clip for a slope: 45 gives the B pair and -45 the down C pair, as the letters run
// the other way downhill. Slopes such as 5 degrees fall in no band and return null, which leaves
// the current clip running.
const MineCart::Clip* MineCart::BandClip(float angle, bool riding) const {
    struct Band {
        float low, high;  // low exclusive, high inclusive (mirrored below 0)
        const Clip* ride;
        const Clip* empty;
    };
    const Band up[] = {{11.25f, 33.75f, &rideAngleA, &emptyAngleA},
                       {33.75f, 56.25f, &rideAngleB, &emptyAngleB},
                       {56.25f, 78.75f, &rideAngleC, &emptyAngleC},
                       {78.75f, 101.25f, &rideAngleD, &emptyAngleD}};
    const Band down[] = {{11.25f, 33.75f, &rideDownAngleD, &emptyAngleDownD},
                         {33.75f, 56.25f, &rideDownAngleC, &emptyAngleDownC},
                         {56.25f, 78.75f, &rideDownAngleB, &emptyAngleDownB},
                         {78.75f, 101.25f, &rideDownAngleA, &emptyAngleDownA}};
    if (angle == 0) return riding ? &rideFlat : &emptyFlat;
    const float a = std::fabs(angle);
    for (const Band& b : angle > 0 ? up : down)
        if (a > b.low && a <= b.high) return riding ? b.ride : b.empty;
    return nullptr;
}

void MineCart::AnimateCart() {
    Player* hero = player.get();
    if (playerRiding) {
        if (hero && hero->HasBubbleInvincibility())
            ToggleSprite();
        else if (sr)
            sr->SetEnabled(true);
        // In the air the ridden cart keeps the clip that Jump or a crash started.
        if (onTrack)
            if (const Clip* c = BandClip(trackAngle, true)) PlayClip(*c);
        return;
    }
    if (onTrack) {
        if (const Clip* c = BandClip(trackAngle, false)) PlayClip(*c);
    } else {
        PlayClip(emptyAngleA);
    }
    if (hurtPaused) ToggleSprite();
}

void MineCart::SoundAndSparks() {
    AudioManager* am = gm ? gm->am.get() : nullptr;
    engine::ParticleSystem* ps = sparksParticles.get();
    if (onTrack && velocity.x > 0.5f) {
        // The flag starts the loop once per stretch of track; leaving the track or slowing to 0.5
        // stops it and lowers the flag.
        if (!playingTrackSound && am && trackSound) {
            am->Play(trackSound, 1, 0, 0, 1, true, trackSlot, false);
            playingTrackSound = true;
        }
        if (ps) {
            // Sparks grow with speed from 0 at `minSpeed` to 50 a second at `maxSpeed`, so halfway
            // gives 25.
            ps->emission.rateOverTime = (velocity.x - minSpeed) / (maxSpeed - minSpeed) * 50;
            if (!sparksPlaying) ps->Play();
        }
        sparksPlaying = true;
        return;
    }
    if (am) am->Stop(trackSlot);
    playingTrackSound = false;
    if (ps) {
        ps->Pause();
        ps->Clear();
    }
    sparksPlaying = false;
}

void MineCart::PlayClip(const Clip& clip) {
    // AnimateCart asks for a clip nearly every frame; a plain restart would hold it on its first
    // frame.
    if (anim && clip) anim->PlayUnlessPlaying(clip, 1);
}

void MineCart::PlaySound(const Sound& clip, float volume, float pitchVarriance) {
    if (clip && gm && gm->am) gm->am->Play(clip, volume, pitchVarriance, 0, 1, false, -1, false);
}

void MineCart::SetRigOffsetX(float x) {
    if (CameraMan* rig = Rig(gm.get())) rig->playerCameraOffset.x = x;
}

void MineCart::ToggleSprite() {
    if (sr) sr->SetEnabled(!sr->enabled());
}
