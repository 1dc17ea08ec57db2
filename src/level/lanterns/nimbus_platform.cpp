/*
 * Runs the cloud through hold, ride and evaporation from UpdateOverride, which sets the frame's
 * move, boards the hero, carries or drops him, gives the camera back and last checks the timer for
 * Die. playerRiding ties the methods together: StartRiding sets it, EndRiding and DropDeadRider
 * clear it, and LateUpdate pins the hero to the cloud while it is true. Death is tested before the
 * hero is moved, since EndRiding would put a dead one in the jump state.
 */
#include "level/lanterns/nimbus_platform.h"

#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/camera/game_camera.h"
#include "core/manager/game_manager.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/particles/particle_system.h"
#include "engine/time/time.h"
#include "level/lanterns/ghost_lanturn.h"
#include "level/lanterns/lantern_platforms.h"
#include "player/hero/player.h"

using engine::Time;
using engine::Vector2;
using engine::Vector3;

namespace {

bool IsDead(const Player& hero) {
    return hero.dead || hero.state == "death";
}

}  // namespace

Player* NimbusPlatform::Hero() const {
    // Can be null when neither reference is set, so the callers check.
    return player ? player.get() : Player::Instance.get();
}

Vector2 NimbusPlatform::Position() const {
    return transform().position();
}

void NimbusPlatform::Spawn(const engine::Ref<engine::GameObject>& effect, Vector2 at) {
    if (engine::GameObject* e = effect.get()) engine::Instantiate(*e, Vector3{at.x, at.y, 0});
}

void NimbusPlatform::Start() {
    engine::Transform& t = transform();
    // Inside a holder the cloud starts at the holder's point.
    if (t.parent()) t.SetLocalPosition({0, 0, 0});
    // evaporateTime can be set per cloud, so the timer is filled from it here rather than left at
    // its default.
    evaporateTimer = evaporateTime;
    PlatformController::Start();
    gm = GameManager::Instance.get();
    lanturn = GetComponent<GhostLanturn>();
    if (GhostLanturn* handle = lanturn.get()) {
        handle->drag = 3;
        handle->mouseGrabOffset = 0;
    }
    if (engine::GameObject* drain = drainParticle.get()) {
        const Vector3 at = t.position();
        engine::GameObject* made = engine::Instantiate(*drain, at);
        made->transform().SetParent(&t);
        ps = made->GetComponent<engine::ParticleSystem>();
        // Stopped at once, as it is to play only while a held cloud carries a rider.
        if (engine::ParticleSystem* p = ps.get()) p->Stop();
    }
}

void NimbusPlatform::SetScale(float amp, float freq) {
    const float s = scale + amp * std::sin(freq * Time::time);
    transform().SetLocalScale({s, s, 1});
}

void NimbusPlatform::UpdateOverride(Vector2& moveAmount) {
    moveAmount = {0, 0};
    GhostLanturn* handle = lanturn.get();
    const bool held = handle && handle->held;
    Player* hero = Hero();
    if (held) {
        evaporateTimer -= Time::deltaTime;
        // The timer runs only in held frames: with 2.5 of 5 seconds left and minScale 0.5 the
        // scale is 0.75.
        scale = engine::mathf::Lerp(minScale, 1, evaporateTimer / evaporateTime);
        SetScale(0.05f, 15);
        justHeald = true;
        if (GameCamera* cam = gm && gm->cam ? gm->cam.get() : gameCamera.get())
            cam->cameraMovePercent = 0;
        moveAmount += handle->goalPos - Position();
        const bool moving = moveAmount.x != 0 || moveAmount.y != 0;
        if (hero && playerIsPassenger && hero->state != "easyBubble" &&
            hero->state != "ridingnimbus" && moving && !playerRiding && !IsDead(*hero))
            StartRiding();
        if (std::fabs(moveAmount.x) > 0.01f) {
            moveSoundTimer -= Time::deltaTime;
            if (moveSoundTimer < 0) {
                if (AudioManager* a = am.get(); a && moveSound)
                    a->Play(moveSound, 0.5f, 0.025f, 0.2f, 1, false, -1, false);
                moveSoundTimer = soundRate;
            }
        }
    } else {
        moveAmount = {0, 0.2f * std::sin(3 * Time::time) * Time::deltaTime};
    }

    if (playerRiding && hero) {
        if (IsDead(*hero)) {
            DropDeadRider();
        } else if (hero->state == "easyBubble") {
            EndRiding();
            // EndRiding has put the hero in the jump state, so the bubble state is written back.
            hero->state = "easyBubble";
            return;
        } else {
            // While held the timer is refilled to 0.4 below, so it runs out only after a let-go; a
            // new hold before then keeps the rider.
            ridingTimer -= Time::deltaTime;
            hero->Move(moveAmount, false);
            hero->velocity = {0, 0};
            if (held)
                ridingTimer = 0.4f;
            else if (ridingTimer < 0)
                EndRiding();
            if (engine::ParticleSystem* p = ps.get()) {
                if (!held)
                    p->Stop();
                else if (!p->IsPlaying())
                    p->Play();
            }
        }
    }

    if (!held && justHeald) {
        justHeald = false;
        lantern_camera::SetFollow(gm.get(), 1);
    }
    if (evaporateTimer < 0) Die();
}

void NimbusPlatform::LateUpdate() {
    if (!playerRiding) return;
    Player* hero = Hero();
    if (!hero || IsDead(*hero)) return;
    const Vector2 at = Position() + rideOffset;
    // Puts him exactly on the cloud, whatever his own Move made of the step; his z is kept.
    hero->transform().SetPosition({at.x, at.y, hero->transform().position().z});
    hero->velocity = {0, 0};
}

void NimbusPlatform::StartRiding() {
    Player* hero = Hero();
    if (!hero || IsDead(*hero)) return;
    hero->velocity = {0, 0};
    const Vector2 at = Position() + rideOffset;
    hero->transform().SetPosition({at.x, at.y, hero->transform().position().z});
    playerRiding = true;
    hero->state = "ridingnimbus";
    if (ride) hero->PlayAnimation(ride, true, 1);
    ridingTimer = 0.33f;
    Spawn(enterParticle, Position());
}

void NimbusPlatform::EndRiding() {
    if (engine::ParticleSystem* p = ps.get()) p->Stop();
    playerRiding = false;
    Player* hero = Hero();
    if (!hero) return;
    hero->state = "jump";
    const Vector2 at = Position() + Vector2(-0.05f, 0.26f);
    hero->transform().SetPosition({at.x, at.y, hero->transform().position().z});
    hero->velocity = {0, 3};
    // Cleared so that the jump doesn't begin with the hero still marked as standing on something.
    hero->collisions.below = false;
    if (hero->jump) hero->PlayAnimation(hero->jump, true, 1);
    if (exitParticle) Spawn(exitParticle, Position() + Vector2(0, 0.2f));
}

void NimbusPlatform::DropDeadRider() {
    if (engine::ParticleSystem* p = ps.get()) p->Stop();
    playerRiding = false;
}

void NimbusPlatform::Die() {
    Player* hero = Hero();
    // Noted before EndRiding clears playerRiding, for the push further down.
    const bool rider = playerRiding && hero && !IsDead(*hero);
    if (playerRiding) {
        if (rider)
            EndRiding();
        else
            DropDeadRider();
    }
    if (GhostLanturn* handle = lanturn.get()) {
        // A held handle lets go while its object still exists.
        if (handle->held) handle->Release();
        handle->HoverExit();
    }
    // The cloud is about to be destroyed, so the camera can't wait for the next UpdateOverride to
    // get its follow back.
    lantern_camera::SetFollow(gm.get(), 1);
    // The last push goes to the hero who was riding, not to one walking or lying nearby.
    if (rider) {
        // EndRiding left the velocity at 0, 3, so the rider flies off with 2, 4.5; an earlier push
        // would have been overwritten.
        hero->velocity.x = 2;
        hero->velocity.y += 1.5f;
    }
    Spawn(dieParticle, Position());
    if (AudioManager* a = am.get(); a && dieSound) a->Play(dieSound, 1, 0, 0, 1, false, -1, false);
    engine::Destroy(&gameObject());
}
