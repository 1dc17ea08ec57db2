// The saucer cat's entrance, follow, attack rhythm, stomp and exit, the blocks it breaks, and
// its beam.
#include "enemies/saucer/saucer.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "core/audio/audio_manager.h"
#include "core/camera/camera_man.h"
#include "core/camera/camera_shake.h"
#include "core/camera/game_camera.h"
#include "core/manager/game_manager.h"
#include "engine/anim/animator.h"
#include "engine/math/mathf.h"
#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "engine/object/game_object.h"
#include "engine/object/type_registry.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/platform/log.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "player/hero/player.h"
#include "tools/removers/breakable_object.h"

using engine::Time;
using engine::Vector2;
using engine::Vector3;
namespace mathf = engine::mathf;

namespace {
// Zero counts as positive, so callers always get a usable direction: a saucer at rest probes to
// its right.
float SignOf(float v) { return v >= 0 ? 1.0f : -1.0f; }

// Turns the z angle into a signed tilt between -180 and 180, so that easing to zero takes the
// short way round: 335 becomes -25.
float SignedZ(const engine::Transform& t) {
    float z = std::fmod(t.localEulerAngles().z, 360.0f);
    if (z > 180) z -= 360;
    if (z < -180) z += 360;
    return z;
}
}  // namespace

// ------------------------------------------------------------------ saucer

void EnemySaucerCat::Start() {
    // Set ahead of the base Start so the value is in place while the base sets itself up.
    shrinkColliderBy = 1;
    Enemy::Start();
    if (gm) {
        cameraMan = gm->cameraMan.get();
        cam = gm->cam.get();
    }
    SetBeam(0);
    // The first attack comes sooner than later ones. With the defaults the timer starts at 3.9 -
    // 1.5 = 2.4, entranceC takes off another 1, and the saucer hovers for 1.4 seconds before it
    // attacks.
    timer = attackRate - 1.5f;
    state = "entranceA";
    Player* hero = player.get();
    // The entrance point is fixed once, 4 units to the right of where the hero stands now; without
    // a hero the saucer keeps its own x.
    enterTo = {hero ? hero->transform().position().x + 4 : transform().position().x, flyHeight};
}

// Only stores the number; the beam's LateUpdate turns it into the line, the collider and the glow.
void EnemySaucerCat::SetBeam(int s) {
    if (SauserBeam* b = beam.get()) b->state = s;
}

void EnemySaucerCat::PlayBottom(const Clip& clip) {
    if (engine::Animator* b = bottom.get(); b && clip) b->Play(clip);
}

void EnemySaucerCat::PlayClip(const Clip& clip) { PlayAnim(clip); }

float EnemySaucerCat::WaveYPos(float amplitude, float frequency) const {
    return std::sin(Time::time * frequency) * amplitude;
}

// Aims ahead of the hero by xTargetOffset along his facing, plus the camera's offset, with a slow
// sway on top. With the defaults the sway runs from -1.125 to 0.375, so it leans to the left on
// average. Without a hero the last target stands.
void EnemySaucerCat::GetTargetX() {
    Player* hero = player.get();
    if (!hero) return;
    float offsetX = 0;
    if (CameraMan* cm = cameraMan.get()) offsetX = cm->playerCameraOffset.x;
    targetXPos = hero->transform().position().x + offsetX + xTargetOffset * hero->facing;
    targetXPos += xSin * (amp * std::sin(freq * Time::time) - 0.5f * amp);
}

void EnemySaucerCat::GetVelocity() {
    float d = targetXPos - transform().position().x;
    if (moveType2)
        speed = d;
    else
        speed = mathf::SmoothDamp(speed, 2 * d, attackSpeedSmoothing, (1 - lockPosition) * 0.5f,
                                  Time::deltaTime);
}

// Eases back to the leftward sweep speed after BounceBack has thrown the saucer to the right in
// mid attack.
void EnemySaucerCat::TryToMaintainAttackSpeed() {
    velocity.x = mathf::SmoothDamp(velocity.x, -attackMoveSpeed, slowdownSmoothing, 0.6f, Time::deltaTime);
}

// Moves the transform directly instead of through velocity. The smoothing velocity is shared by
// successive glides, so one phase flows into the next without a jerk; States clears it before the
// exit begins.
bool EnemySaucerCat::GlideTo(Vector2 goal, float smoothing) {
    Vector2 p = mathf::SmoothDamp(Vector2(transform().position()), goal, entranceVelocitySmoothing,
                                  smoothing, mathf::Infinity, Time::deltaTime);
    transform().SetPosition({p.x, p.y, 0});
    return (p - goal).magnitude() < 0.05f;
}

void EnemySaucerCat::StopLoops() {
    AudioManager* a = am.get();
    if (!a) return;
    a->Stop(loopSlot);
    if (beamFireUndertone) a->Stop(undertoneLoopSlot);
}

// Runs one frame of the state machine. The cycle is entranceA, entranceB, entranceC, then normal,
// positionForAttack, preAttack, Attack and back to normal. Squish and States switch to "squished"
// and "exitA" from outside. A new state takes effect on the next call, because only one branch
// runs per call. The phases share one timer, so each sets it before handing over.
void EnemySaucerCat::StateStep() {
    float dt = Time::deltaTime;
    AudioManager* a = am.get();
    if (state == "entranceA") {
        transform().SetPosition({enterTo.x, enterTo.y + 3, 0});
        state = "entranceB";
    } else if (state == "entranceB") {
        // Aims lower than the height where this phase ends, so the saucer is still moving when it
        // hands over. At a flyHeight of 2.75 the goal is 1.75 and the switch comes at 2.3 or
        // below; entranceC then lifts it back up.
        GlideTo(enterTo + Vector2(0, -1), 0.5f);
        // Left once the way down has passed its mark, however far a long frame carried it.
        if (transform().position().y <= enterTo.y - 0.5f + 0.05f) state = "entranceC";
    } else if (state == "entranceC") {
        if (GlideTo(enterTo, 0.3f)) {
            transform().SetPosition({enterTo.x, enterTo.y, 0});
            timer -= 1;
            state = "normal";
        }
    } else if (state == "normal") {
        GetTargetX();
        GetVelocity();
        // The dt check keeps a frame with no elapsed time from dividing by zero.
        velocity.x = scaleWithTime || dt <= 0 ? speed : speed / dt;
        timer -= dt;
        if (timer < 0) {
            // The target is pushed ahead once and then stays put, since GetTargetX is not called
            // while positioning: the saucer stops following the hero from here until the attack is
            // over.
            targetXPos += advanceToAttackPos;
            state = "positionForAttack";
        }
    } else if (state == "positionForAttack") {
        GetVelocity();
        velocity.x = speed;
        if (std::fabs(transform().position().x - targetXPos) < 0.5f) {
            velocity.x = 0;
            // Beam state 1 shows only the thin warning of the line; its collider stays off until
            // state 2.
            SetBeam(1);
            timer = preAttackTime;
            if (beamChargeSound && a) {
                // The returned slot is kept so the loop can be stopped later, and soundPlaying
                // lets States silence it if the attack is cut short.
                loopSlot = a->Play(beamChargeSound, 1, 0, 0, 1, true, -1, false);
                soundPlaying = true;
            }
            state = "preAttack";
        }
    } else if (state == "preAttack") {
        timer -= dt;
        if (timer < 0) {
            SetBeam(2);
            PlayBottom(bottomAttack);
            timer = attackTime;
            if (a) {
                // The charge loop ends before the fire loop starts, because both keep their slot
                // in loopSlot. The undertone has a slot of its own so it can sound along with the
                // fire loop.
                if (beamChargeSound) a->Stop(loopSlot);
                if (beamFireSound) {
                    loopSlot = a->Play(beamFireSound, 1, 0, 0, 1, true, loopSlot, false);
                    soundPlaying = true;
                }
                if (beamFireUndertone) {
                    undertoneLoopSlot = a->Play(beamFireUndertone, 1, 0, 0, 1, true, -1, false);
                    soundPlaying = true;
                }
            }
            // The sweep goes left. Undisturbed, 1.25 units a second over the 2.6 seconds of
            // attackTime covers about 3.25 units.
            velocity.x = -attackMoveSpeed;
            state = "Attack";
        }
    } else if (state == "Attack") {
        TryToMaintainAttackSpeed();
        if (a) {
            // Passed on every frame so the running loops follow changes in the time scale.
            a->AlterSlot(loopSlot, Time::timeScale, 1);
            if (beamFireUndertone) a->AlterSlot(undertoneLoopSlot, Time::timeScale, 1);
        }
        timer -= dt;
        if (timer < 0) {
            SetBeam(0);
            PlayBottom(bottomIdle);
            timer = attackRate;
            StopLoops();
            state = "normal";
        }
    } else if (state == "squished") {
        timer -= dt;
        velocity.x = mathf::SmoothDamp(velocity.x, 0, slowdownSmoothing, 0.4f, dt);
        // Recovery needs both the timer to run out and the tilt to be exactly zero; the snap to
        // zero in States is what lets this exact comparison succeed.
        if (timer < 0 && SignedZ(transform()) == 0) {
            SetBeam(0);
            PlayBottom(bottomIdle);
            velocity.x = 0;
            timer = attackRate;
            state = "normal";
        }
    } else if (state == "exitA") {
        // Here enterTo is the point where the exit began, not the entrance point. The saucer dips
        // until it is 0.95 below it, then exitB climbs to 5 above it.
        GlideTo(enterTo + Vector2(0, -1.5f), 0.5f);
        if (transform().position().y <= enterTo.y - 1 + 0.05f) state = "exitB";
    } else if (state == "exitB") {
        if (GlideTo(enterTo + Vector2(0, 5), 0.5f)) state = "exitC";
    }
}

// Runs the state machine first, then the effects that apply in whatever state it is in: the exit
// check, righting the tilt, block collisions, the shake and sound cleanup. The collision probe
// therefore sees the velocity chosen this frame.
void EnemySaucerCat::States() {
    StateStep();
    float dt = Time::deltaTime;
    engine::Transform& t = transform();
    // The leaving flag lets the exit start only once. Clearing the smoothing velocity keeps speed
    // left over from the entrance out of the first exit glide.
    if (t.position().x >= leaveX && !leaving) {
        leaving = true;
        state = "exitA";
        entranceVelocitySmoothing = Vector2::zero();
        enterTo = Vector2(t.position());
        velocity.x = 0;
    }
    float z = SignedZ(t);
    if (z != 0) {
        z = mathf::SmoothDamp(z, 0.0f, tiltSmoothVelocity, 0.4f, dt);
        // Smoothing only creeps toward zero, so a small remainder is cut off to end the tilt.
        if (std::fabs(z) < 0.1f) z = 0;
        t.SetLocalEulerAngles({0, 0, z});
    }
    HitSideObjects();
    if (shakeTime > 0) {
        // Moves by a sixteenth of a unit, up and down on alternate frames.
        t.SetPosition(t.position() + Vector3(0, verticalShakeDir * 0.0625f, 0));
        verticalShakeDir = -verticalShakeDir;
        shakeTime -= dt;
        if (shakeTime <= 0) {
            Vector3 p = t.position();
            // An odd number of shake steps would leave the saucer off its height, so the end of
            // the shake puts it back on flyHeight.
            t.SetPosition({p.x, flyHeight, p.z});
        }
    }
    // Catches attacks that end without stopping their sound, such as a stomp, which only switches
    // the beam off.
    if (soundPlaying && beam && beam->state == 0) {
        StopLoops();
        soundPlaying = false;
    }
}

// Casts a row of rays from the leading edge, reaching three frames of movement plus the skin
// width: at speed 3 and a 0.02 second frame that is 0.18 plus skin. Blocks are gathered first and
// broken after the loop, so nothing is destroyed while rays are still being cast.
void EnemySaucerCat::HitSideObjects() {
    float move = velocity.x * Time::deltaTime;
    float dir = SignOf(move);
    // The corners must be refreshed first, because the saucer may have moved since they were last
    // computed.
    UpdateRaycastOrigins();
    Vector2 corner = dir > 0 ? raycastOrigins.bottomRight : raycastOrigins.bottomLeft;
    float len = std::fabs(move * 3) + skinWidth;
    // One block met by several rays breaks once, and the saucer bounces once a frame.
    std::vector<engine::GameObject*> met;
    bool hit = false;
    for (int i = 0; i < horizontalRayCount; ++i) {
        Vector2 origin = corner + Vector2(0, horizontalRaySpacing * static_cast<float>(i));
        engine::RaycastHit2D h = engine::Physics2D::Raycast(origin, {dir, 0}, len, collisionMask);
        if (!h) continue;
        engine::GameObject* go = h.gameObject();
        if (!go || go->tag != "Placed Object") continue;
        BreakableObject* bo = go->GetComponent<BreakableObject>();
        if (!bo || std::find(met.begin(), met.end(), go) != met.end()) continue;
        met.push_back(go);
        hit = true;
    }
    if (!hit) return;
    // A block with breakable off stays standing but still counts as hit, so the saucer shakes the
    // camera and bounces off it.
    for (engine::GameObject* go : met) BreakBlock(go->GetComponent<BreakableObject>());
    if (CameraShake* s = cam ? cam->shake.get() : nullptr) s->SinShakeCamera({0, 4}, 0.25f, 1, true, true, false);
    BounceBack();
}

void EnemySaucerCat::BreakBlock(BreakableObject* bo) {
    // Skips a block already on its way out, so its particles are not spawned twice.
    if (!bo || bo->destroyRequested() || bo->gameObject().destroyRequested() || !bo->breakable) return;
    SpawnBreakParticles(breakParticle.get(), bo->transform().position(), bo->breakMaterial);
    engine::Destroy(&bo->gameObject());
}

// Reverses the motion at a quarter of its speed, 4 becoming -1. Both speed and velocity change
// because the hover copies speed into velocity every frame and would otherwise undo the bounce.
// While firing, a fixed push to the right replaces it, since the sweep runs left.
void EnemySaucerCat::BounceBack() {
    velocity.x *= -0.25f;
    speed *= -0.25f;
    if (beam && beam->state == 2) velocity.x = 3.5f;
    shakeTime = 1;
}

// Knocks the saucer away from the hero instead of killing it: a hero to its left sends it right at
// 10 and tilts it by 25 degrees, and an equal x also counts as right. Switching the beam off
// cancels an attack in progress. The timer keeps it in "squished" for at least a second.
void EnemySaucerCat::Squish(engine::Transform* t) {
    (void)t;
    if (dead || frozen) return;
    PlayAnim(squishClip, true);
    PlaySound(jumpOnSound);
    Player* hero = player.get();
    float s = SignOf(transform().position().x - (hero ? hero->transform().position().x : 0));
    velocity.x = 10 * s;
    transform().SetLocalEulerAngles({0, 0, 25 * s});
    SetBeam(0);
    PlayBottom(bottomIdle);
    PlayAnim(fly);
    timer = 1;
    state = "squished";
}

void EnemySaucerCat::OnTriggerEnter2D(engine::Collider2D& other) {
    Player* hero = other.gameObject().GetComponent<Player>();
    if (!hero) return;
    float heroY = hero->transform().position().y;
    float myY = transform().position().y;
    // Counts as a stomp only if the hero is higher and the saucer is slow sideways. The knock of
    // 10 from a stomp thus blocks another until it has eased below 3. Other contacts are only
    // logged.
    if (heroY > myY && std::fabs(velocity.x) < 3) {
        hero->JumpOnEnemy(this);
        return;
    }
    std::ostringstream line;
    line << "player height: " << heroY << "  saucer height: " << myY;
    engine::Log::Info(line.str());
}

// ------------------------------------------------------------------ beam

void SauserBeam::Start() {
    // References that are already set are kept; only empty ones are filled from this object.
    if (!lineRenderer) lineRenderer = GetComponent<engine::LineRenderer>();
    if (!boxCollider2D) boxCollider2D = GetComponent<engine::BoxCollider2D>();
    if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
    player = Player::Instance.get();
}

// Applies state to the parts: 0 hides everything, 1 shows the line alone, 2 adds the collider and
// the glow, so the charging line cannot touch the hero. It also picks the saucer's body clip every
// frame.
void SauserBeam::LateUpdate() {
    engine::LineRenderer* line = lineRenderer.get();
    engine::BoxCollider2D* box = boxCollider2D.get();
    engine::SpriteRenderer* glow = spriteRenderer.get();
    EnemySaucerCat* saucer = saucerCat.get();
    if (line) line->SetEnabled(state != 0);
    if (box) box->SetEnabled(state == 2);
    if (glow) glow->SetEnabled(state == 2);
    if (line && state == 1 && preBeamMat) line->SetSharedMaterial(preBeamMat);
    if (line && state == 2 && beamMat) line->SetSharedMaterial(beamMat);
    if (saucer) saucer->PlayClip(state == 2 ? saucer->attack : saucer->fly);
    if (state != 0) PositionBeam();
}

// Casts two rays down, 0.1 to either side of the centre, and ends the beam at the nearer hit:
// distances of 5 and 4.5 give 4.5. Both the collider and the line are built from that one length,
// so they agree.
void SauserBeam::PositionBeam() {
    EnemySaucerCat* saucer = saucerCat.get();
    Vector2 top = saucer ? Vector2(saucer->transform().position()) : Vector2(transform().position());
    engine::RaycastHit2D right = engine::Physics2D::Raycast(top + Vector2(0.1f, 0), {0, -1}, 8, layerMask);
    engine::RaycastHit2D left = engine::Physics2D::Raycast(top + Vector2(-0.1f, 0), {0, -1}, 8, layerMask);
    length = 8;
    if (right) length = right.distance;
    if (left && left.distance < length) length = left.distance;
    Vector2 bottomPt = top + Vector2(0, -length);
    if (engine::BoxCollider2D* box = boxCollider2D.get()) {
        box->SetSize({box->size().x, length});
        // The object sits at the beam's foot, so the box is shifted up by half its length: a
        // length of 6 gives an offset of 3, spanning foot to top.
        box->SetOffset({0, length / 2});
    }
    transform().SetPosition({bottomPt.x, bottomPt.y, 0});
    if (engine::LineRenderer* line = lineRenderer.get()) {
        // Both points are world positions, so the line must not add the object's own transform.
        line->useWorldSpace = true;
        line->SetPositions({Vector3(top.x, top.y, 0), Vector3(bottomPt.x, bottomPt.y, 0)});
    }
}

// Acts while contact lasts, and enter events are forwarded here too, so a hero already standing in
// the beam is caught. The dead check keeps Death from being called again on later frames.
void SauserBeam::OnTriggerStay2D(engine::Collider2D& other) {
    if (state != 2) return;
    Player* hero = other.gameObject().GetComponent<Player>();
    if (!hero || hero->dead) return;
    Vector2 mid = (Vector2(transform().position()) + Vector2(hero->transform().position())) * 0.5f;
    hero->Death(false, mid, false);
}

// ------------------------------------------------------------------ registration

void RegisterSaucerTypes(engine::TypeRegistry& r) {
    using S = EnemySaucerCat;
    // Slots, shake and smoothing values are left out as running state, and the camera references
    // because Start fetches them from the game manager.
    r.Register<S, Enemy>("EnemySaucerCat")
        .FZ_FIELD(S, attack)
        .FZ_FIELD(S, fly)
        .FZ_FIELD(S, bottomIdle)
        .FZ_FIELD(S, bottomAttack)
        .FZ_FIELD(S, bottom)
        .FZ_FIELD(S, speed)
        .FZ_FIELD(S, breakParticle)
        .FZ_FIELD(S, lockPosition)
        .FZ_FIELD(S, xSin)
        .FZ_FIELD(S, moveType2)
        .FZ_FIELD(S, scaleWithTime)
        .FZ_FIELD(S, xTargetOffset)
        .FZ_FIELD(S, targetXPos)
        .FZ_FIELD(S, preAttackTime)
        .FZ_FIELD(S, attackTime)
        .FZ_FIELD(S, timer)
        .FZ_FIELD(S, attackRate)
        .FZ_FIELD(S, advanceToAttackPos)
        .FZ_FIELD(S, attackMoveSpeed)
        .FZ_FIELD(S, jumpOnSound)
        .FZ_FIELD(S, beamChargeSound)
        .FZ_FIELD(S, beamFireSound)
        .FZ_FIELD(S, beamFireUndertone)
        .FZ_FIELD(S, beam)
        .FZ_FIELD(S, leaveX)
        .FZ_FIELD(S, leaving)
        .FZ_FIELD(S, flyHeight)
        .FZ_FIELD(S, enterTo)
        .FZ_FIELD(S, amp)
        .FZ_FIELD(S, freq);
    using B = SauserBeam;
    // Registered without Enemy, since the beam is a plain component. Its length is left out
    // because it is measured anew whenever the beam is on.
    r.Register<B>("SauserBeam")
        .FZ_FIELD(B, layerMask)
        .FZ_FIELD(B, saucerCat)
        .FZ_FIELD(B, preBeamMat)
        .FZ_FIELD(B, beamMat)
        .FZ_FIELD(B, state)
        .FZ_FIELD(B, lineRenderer)
        .FZ_FIELD(B, boxCollider2D)
        .FZ_FIELD(B, spriteRenderer);
}
