/*
 * Drives the leap as a run of flags over one shared `timer`: Press starts `jumping`, and
 * LateUpdate passes it on to `pausing`, `falling` and back to `clickable`. The blocks are separate
 * `if`s in that order, so a stage that ends hands over to the next in the same frame. LateUpdate
 * settles on one target and gives it to a single Move, which turns it into a step. At rest the
 * timer runs on below zero and drives the bob.
 */
#include "level/buttons/sunfish_button.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/time/time.h"
#include "player/hero/player.h"
#include "player/session/field_access.h"

using engine::Vector2;
using engine::Vector3;

float SunfishEase(float t) {
    float t2 = t * t, t3 = t2 * t, t4 = t3 * t, t5 = t4 * t;
    return 18 * t2 - 32 * t3 + 23 * t4 - 6 * t5 - 2 * t;
}

namespace {

// The clamp cuts off the dip below 0, which would carry the fish past the top of the leap.
float E(float t) {
    return engine::mathf::Clamp01(SunfishEase(t));
}

}  // namespace

void SunfishButton::Start() {
    ControllerButton::Start();
    platform = gameObject().GetComponent("PlatformController");
    jumpFromLoc = transform().position();
    isSwitch = true;
    player = Player::Instance.get();
    PlayClip(idle);
}

void SunfishButton::PlayClip(const Clip& clip) {
    if (engine::Animator* a = anim.get(); a && clip) a->Play(clip, 1);
}

void SunfishButton::Move(Vector2 p) {
    Vector2 step = p - Vector2(transform().position());
    if (engine::Component* pc = platform.get()) {
        // The platform applies it in its own next step and carries its riders along.
        field_access::Set(*pc, "manualMove", nlohmann::json::array({step.x, step.y}));
        return;
    }
    // Without a platform the fish carries a hero standing on it itself.
    Player* hero = player.get();
    bool riding = hero && hero->collisions.standingOn.get() == &gameObject();
    engine::Transform& t = transform();
    t.SetPosition(t.position() + Vector3(step.x, step.y, 0));
    if (riding) {
        engine::Transform& h = hero->transform();
        h.SetPosition(h.position() + Vector3(step.x, step.y, 0));
    }
}

float SunfishButton::WaveYPos(float amp, float freq) const {
    return jumpFromLoc.y + std::sin(timer * freq) * amp;
}

void SunfishButton::Press() {
    if (!clickable) return;
    ControllerButton::Press();
    clickable = false;
    // LateUpdate gives up one frame for this flag, so it neither replaces the step back to
    // jumpFromLoc nor shortens the full timer in that frame.
    prestart = true;
    jumping = true;
    timer = jumpTime;
    Move(jumpFromLoc);
    jumpToLoc = jumpFromLoc + Vector2(0, jumpHeight);
    PlayClip(jump);
}

bool SunfishButton::HeroRides() const {
    Player* hero = player.get();
    if (!hero) return false;
    if (hero->collisions.standingOn.get() == &gameObject()) return true;
    engine::Component* pc = platform.get();
    return pc && field_access::Get(*pc, "playerIsPassenger") == true;
}

void SunfishButton::LateUpdate() {
    if (prestart) {
        prestart = false;
        return;
    }
    timer -= engine::Time::deltaTime;
    Vector2 c = transform().position();
    Vector2 target = c;
    auto stopPlatform = [this] {
        if (engine::Component* pc = platform.get())
            field_access::Set(*pc, "manualMove", nlohmann::json::array({0, 0}));
    };
    if (jumping) {
        if (timer <= 0) {
            jumping = false;
            pausing = true;
            timer = hoverTime;
            PlayClip(hang);
            stopPlatform();
            target = c;
        } else {
            // The curve is read backwards, as the timer falls to 0: halfway, E(0.5) is 0.75, so
            // with jumpHeight 3 the fish has risen 0.75. For about the last 14% of the time E is 0
            // and it is already at the top.
            target = jumpToLoc + (jumpFromLoc - jumpToLoc) * E(timer / jumpTime);
        }
        if (c.y < waterLevel && target.y >= waterLevel) Spawn(splashUp, c);
    }
    if (pausing) {
        stopPlatform();
        if (timer <= 0) {
            pausing = false;
            falling = true;
            timer = fallTime;
            PlayClip(fall);
        }
        target = c;
    }
    if (falling) {
        if (timer <= 0) {
            falling = false;
            clickable = true;
            PlayClip(idle);
            target = c;
        } else {
            target = jumpToLoc + (jumpFromLoc - jumpToLoc) * E(1 - timer / fallTime);
            // The point 1.3 below the centre has to cross the level in this step: with waterLevel
            // 0, a c.y of 1.35 and a target of 1.25 splash.
            if (c.y - 1.3f > waterLevel && target.y - 1.3f <= waterLevel)
                Spawn(splashDown, c + Vector2(0, -1.3f));
            if (c.y < jumpToLoc.y && HeroRides())
                if (Player* hero = player.get()) hero->BalanceLooseFooting();
        }
    }
    // A landing leaves the timer near 0, where the sine is near 0 too, so the bob begins at
    // jumpFromLoc's height without a jerk.
    if (clickable) target = {c.x, WaveYPos(0.12f, 2)};
    Move(target);
}
