/*
 * Moves the surf rider through riding, jumping, wiping out and, once the game is over, gliding off
 * to the right. Update picks the phase from the flags and returns early from the ones that replace
 * normal riding; HitJump and Wipeout enter a phase, and Reset or the second landing of a jump
 * leaves it. The run's state and control looseness come from SurfGameManager, which is charged a
 * penalty for a wipeout in return. LateUpdate sets the drawing order after the movement of the
 * frame.
 */
#include "minigames/surf/surf_fuzzle.h"

#include <algorithm>
#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/camera/camera_shake.h"
#include "core/input/input_manager.h"
#include "core/input/player_inputs.h"
#include "core/manager/game_manager.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/math/quaternion.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "minigames/surf/surf_game_manager.h"

using engine::Vector2;
using engine::Vector3;

namespace {

void MoveY(engine::Transform& t, float dy) {
    Vector3 p = t.position();
    p.y += dy;
    t.SetPosition(p);
}

}  // namespace

void SurfFuzzle::Awake() {
    if (Instance && Instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
}

void SurfFuzzle::OnDestroy() {
    // A duplicate destroyed in Awake must not unregister the surviving rider, so only the
    // registered one clears the reference.
    if (Instance.get() == this) Instance.reset();
}

void SurfFuzzle::Start() {
    gm = GameManager::Instance;
    sgm = SurfGameManager::Instance;
    im = InputManager::Instance;
    playerInputs = im ? im->playerInputs.get() : nullptr;
    if (boardSR) boardAnim = boardSR->GetComponent<engine::Animator>();
    if (fuzzleSR) fuzzleAnim = fuzzleSR->GetComponent<engine::Animator>();
}

bool SurfFuzzle::DetectHit(Vector2 pt, float expandRadius) const {
    const Vector3 p = transform().position();
    const float dx = pt.x - (p.x + hitOffset.x), dy = pt.y - (p.y + hitOffset.y);
    const float r = hitRadius + expandRadius;
    // Compares squared distances, which needs no square root. With the default radius of 0.45 and
    // an expandRadius of 0.3, a point hits when it is closer than 0.75 to the offset centre.
    return dx * dx + dy * dy < r * r;
}

void SurfFuzzle::SetLayer(const char* layer) {
    if (boardSR) boardSR->sortingLayerName = layer;
    if (fuzzleSR) fuzzleSR->sortingLayerName = layer;
}

void SurfFuzzle::ShowAll(bool shown) {
    if (surfJumpShadow) surfJumpShadow->SetEnabled(shown);
    if (boardSR) boardSR->SetEnabled(shown);
    if (fuzzleSR) fuzzleSR->SetEnabled(shown);
}

void SurfFuzzle::Splash(const engine::Ref<engine::GameObject>& tmpl, Vector3 at) {
    if (engine::GameObject* t = tmpl.get()) engine::Instantiate(*t, at);
}

bool SurfFuzzle::Touch() { return im && im->IsTouch(TouchPhase::Began, false); }

bool SurfFuzzle::Tapped() {
    return Touch() || (playerInputs && (playerInputs->Click.WasPressed() ||
                                        playerInputs->RightTrigger.WasPressed() ||
                                        playerInputs->AButton.WasPressed()));
}

void SurfFuzzle::Update() {
    const SurfGameManager* m = sgm.get();
    if (!m || !m->gameStarted) return;
    if (gm && gm->pause) return;
    const float dt = engine::Time::deltaTime;
    engine::Transform& t = transform();
    if (wipingOut) {
        // At the full pull of 4 this is 14 units/s² downward against the launch speed of 5 set by
        // Wipeout, so the rider rises about 0.9 units before it falls. downPull is not updated in
        // this phase and keeps its last value.
        speed += downPull * dt * -3.5f;
        Vector3 p = t.position();
        t.SetPosition({p.x - fallBackSpeed * dt, p.y + speed * dt, p.z});
        if (engine::SpriteRenderer* b = boardSR.get()) {
            engine::Transform& bt = b->transform();
            bt.SetLocalEulerAngles(bt.localEulerAngles() + Vector3{0, 0, 450 * dt});
            Vector3 lp = bt.localPosition();
            bt.SetLocalPosition({lp.x - 2 * dt, lp.y, lp.z});
        }
        if (engine::SpriteRenderer* h = fuzzleSR.get()) {
            Vector3 lp = h->transform().localPosition();
            h->transform().SetLocalPosition({lp.x, lp.y + 2 * dt, lp.z});
        }
        resetTimer -= dt;
        if (resetTimer < 0) Reset(false);
        Animate();
        return;
    }
    if (invincibility > 0) {
        // Flips the visibility each frame, which makes the rider blink. The rider's own sprite
        // decides, so board and shadow stay in step with it.
        const bool shown = fuzzleSR && fuzzleSR->enabled();
        ShowAll(!shown);
        invincibility -= dt;
        if (m->gameOver) invincibility = -1;
        // The blink may have ended on a hidden frame, so everything is switched on again.
        if (invincibility <= 0) ShowAll(true);
    }
    initalDriftoffTimer += dt;
    // The pull grows linearly over initalDriftoff: one second into a two-second ramp it is half of
    // downPullMax.
    downPull = downPullMax * std::clamp(initalDriftoffTimer / initalDriftoff, 0.f, 1.f);
    if (m->gameOver) {
        // A jump under way is finished first, so the rider glides off from the water and not from
        // the air.
        if (jumping) {
            Jumping();
            return;
        }
        // Slightly negative, so Animate picks the straight poses instead of the rising ones.
        speed = -0.1f;
        // From x = -2 at 2.5 units/s² the rider needs about 3.8 s to pass x = 16, where
        // SurfGameManager ends the run.
        leaveSpeed += leaveVelocityRate * dt;
        Vector3 p = t.position();
        p.x += leaveSpeed * dt;
        if (p.y > -3) p.y -= 0.5f * dt;
        t.SetPosition(p);
        Animate();
        return;
    }
    if (jumping) {
        Jumping();
        return;
    }
    Speed();
    MoveY(t, speed * dt);
    const float y = t.position().y;
    // The limits are checked only while riding, so a jump may rise above maxY without a wipeout.
    if (y >= maxY || y <= minY) Wipeout(false, nullptr);
    Animate();
}

void SurfFuzzle::LateUpdate() { ZSort(); }

void SurfFuzzle::Speed() {
    const float dt = engine::Time::deltaTime;
    const float L = sgm ? sgm->controlLooseness : 1;
    // Looseness widens the speed range as well as the pull, so control grows livelier as the run
    // speeds up.
    speed = std::max(speed - downPull * dt * L, minYSpeed * L);
    if (Tapped()) {
        const float lift = tapSpeed * std::clamp(initalDriftoffTimer / initalDriftoff, 0.f, 1.f);
        // One frame's worth of lift: the rise per tap follows the frame time.
        speed += lift * dt * L;
        // While still falling, a tap gets extra lift in proportion to how far the speed is above
        // minYSpeed: at -1.5 with a minimum of -3, half of lift. minYSpeed must not be zero, since
        // it is the divisor.
        if (speed < 0) speed += lift * ((speed - minYSpeed) / (0 - minYSpeed)) * dt;
    }
    speed = std::min(speed, maxYSpeed * L);
}

void SurfFuzzle::HitJump() {
    jumpBounced = false;
    canInterract = false;
    jumping = true;
    // Against the default gravity of 22 this rises about 3.3 units and is back at take-off height
    // after about 1.1 s.
    jumpVelocity = 12;
    // The water line for this jump; shadow and landing are measured from it, not from the rider.
    jumpStartY = transform().position().y;
    SetLayer("Hud");
    PlayAnimation(fuzzleUp, fuzzleAnim.get());
    PlayAnimation(boardJump, boardAnim.get());
    speed = 0;
}

void SurfFuzzle::Jumping() {
    const float dt = engine::Time::deltaTime;
    engine::Transform& t = transform();
    MoveY(t, jumpVelocity * dt);
    jumpVelocity -= jumpGravity * dt;
    const Vector3 p = t.position();
    if (engine::SpriteRenderer* s = surfJumpShadow.get())
        s->transform().SetPosition({p.x, jumpStartY, p.z});
    // The water line sinks during the jump until it reaches -3, so the landing can be lower than
    // the take-off.
    if (jumpStartY > -3) jumpStartY -= 0.5f * dt;
    if (p.y < jumpStartY + 0.65f && jumpVelocity < 0) canInterract = true;
    if (p.y < jumpStartY) {
        if (gm && gm->am && hitWater) gm->am->Play(hitWater, 1, 0, 0, 1, false, -1, false);
        // The first touch bounces the rider up once more, the second ends the jump.
        if (!jumpBounced) {
            jumpBounced = true;
            canInterract = true;
            jumpVelocity = 5;
            // One step above the line, so the next frame does not take the rider as landed again.
            t.SetPosition({p.x, jumpStartY + jumpVelocity * dt, p.z});
        } else {
            jumping = false;
            // Riding resumes with a slight rise, which leaves a moment before the pull takes over.
            speed = 1.5f;
            SetLayer("Gameplay");
            if (engine::SpriteRenderer* s = surfJumpShadow.get())
                s->transform().SetLocalPosition({0, 0, 0});
        }
        Splash(wipeoutParticle2, t.position() - Vector3{0, 0.55f, 0});
    }
}

void SurfFuzzle::Wipeout(bool enemy, engine::GameObject* et) {
    const SurfGameManager* m = sgm.get();
    // Invincibility covers obstacles but not the wave's limits. The wipingOut test lets repeated
    // contacts during one wipeout cost a single penalty.
    if ((enemy && invincibility > 0) || wipingOut || (m && m->gameOver) || jumping) return;
    speed = 5;
    wipingOut = true;
    SetLayer("Hud");
    // A blink frame may have hidden the rider, and the blinking code does not run during a
    // wipeout.
    ShowAll(true);
    resetTimer = resetTime;
    if (engine::Camera* cam = engine::Camera::main())
        if (auto* shake = cam->GetComponent<CameraShake>())
            shake->SinShakeCamera({0, 6}, 0.4f, 0.8f, true, true, false);
    if (gm && gm->am && wipeoutSound) gm->am->Play(wipeoutSound, 1, 0, 0, 1, false, -1, false);
    const Vector3 p = transform().position();
    if (enemy && et) {
        const Vector3 e = et->transform().position();
        // The splashes appear halfway between rider and obstacle, near the point of contact.
        Splash(wipeoutParticle, (p + Vector3{0, 0.2f, 0} + e) * 0.5f);
        Splash(wipeoutParticle2, (p - Vector3{0, 0.5f, 0} + e) * 0.5f);
    } else {
        Splash(wipeoutParticle, p + Vector3{0, 0.2f, 0});
        Splash(wipeoutParticle2, p + Vector3{0.3f, -0.3f, 0});
    }
    if (SurfGameManager* g = sgm.get()) g->HitPentalty(5000);
}

void SurfFuzzle::Reset(bool noInvincible) {
    wipingOut = jumping = canInterract = false;
    if (!noInvincible) invincibility = invinciblityTime;
    // Must precede HitJump below, which takes the water line from the current height.
    transform().SetPosition({startPos.x, startPos.y, transform().position().z});
    if (engine::SpriteRenderer* b = boardSR.get()) {
        b->transform().SetLocalPosition({0, 0, 0});
        b->transform().SetLocalEulerAngles({0, 0, 0});
    }
    if (engine::SpriteRenderer* h = fuzzleSR.get()) h->transform().SetLocalPosition({0, 0, 0});
    SetLayer("Gameplay");
    leaveSpeed = 0;
    speed = 0;
    Animate();
    if (noInvincible) {
        HitJump();
        // Lifted after HitJump has stored the water line, so the opening jump starts half a unit
        // above it.
        MoveY(transform(), 0.5f);
    }
}

void SurfFuzzle::PlayAnimation(const Clip& clip, engine::Animator* spriteAnim) {
    if (spriteAnim && clip) spriteAnim->PlayUnlessPlaying(clip);
}

void SurfFuzzle::Animate() {
    const Clip* board = &boardStraight;
    if (wipingOut)
        board = &boardWipeout;
    else if (speed >= 0)
        board = &boardUp;
    else if (speed < 0.6f * minYSpeed)
        board = &boardDown;
    PlayAnimation(*board, boardAnim.get());
    engine::Animator* hero = fuzzleAnim.get();
    if (wipingOut) {
        PlayAnimation(fuzzleWipeout, hero);
        return;
    }
    // The item jump plays to its end before another pose may replace it; the board has already
    // been updated above.
    if (hero && fuzzleJump && hero->IsPlaying(fuzzleJump->name)) return;
    const Clip& pose = speed >= 0 ? fuzzleUp : speed < 0.6f * minYSpeed ? fuzzleDown : fuzzleStraight;
    PlayAnimation(pose, hero);
}

void SurfFuzzle::ItemJumpAnimation() {
    PlayAnimation(fuzzleJump, fuzzleAnim.get());
}

void SurfFuzzle::ZSort() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const Vector3 p = transform().position();
    const int order =
        -static_cast<int>(cam->WorldToScreenPoint({p.x + sortPoint.x, p.y + sortPoint.y, 0}).y);
    if (boardSR) boardSR->sortingOrder = order;
    if (fuzzleSR) fuzzleSR->sortingOrder = order + 1;
}
