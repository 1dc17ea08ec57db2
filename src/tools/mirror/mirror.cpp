/*
 * Carries the hero between two linked mirrors in three timed phases: shrinking in, waiting,
 * growing out. A trigger contact starts the trip, and the entry mirror's Update counts timer down
 * and moves through going and pause. The partner is only marked with destination and traveling,
 * which keep its own Update and trigger idle. StartTravel disables the hero and makes him
 * invincible; EndTravel gives both back, then cracks the mirrors.
 */
#include "tools/mirror/mirror.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/manager/game_manager.h"
#include "engine/anim/animator.h"
#include "engine/math/mathf.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/collider_2d.h"
#include "engine/time/time.h"
#include "player/hero/player.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// The share of `total` that has passed when `left` remains, held within 0 and 1.
float Passed(float total, float left) {
    // A zero or negative total counts as finished, which avoids the division. With a total of
    // 1.25, 0.5 left gives 0.6, and an overshoot to -0.02 gives 1.016, held to 1.
    if (total <= 0) return 1;
    return std::clamp((total - left) / total, 0.0f, 1.0f);
}

void SetBoxEnabled(engine::Component& c, bool on) {
    if (auto* box = c.GetComponent<engine::BoxCollider2D>()) box->SetEnabled(on);
}

}  // namespace

void Mirror::Start() {
    player = Player::Instance;
    anim = GetComponent<engine::Animator>();
    GameManager* gm = GameManager::Instance.get();
    am = gm ? gm->am : nullptr;
}

void Mirror::OnTriggerEnter2D(engine::Collider2D& col) {
    Player* hero = player ? player.get() : Player::Instance.get();
    if (!hero || &col.transform() != &hero->transform()) return;
    if (traveling || hero->state == "easyBubble") return;
    player = hero;
    StartTravel();
}

void Mirror::StartTravel() {
    if (!linked || !player) return;
    // Setting traveling on both ends stops the partner from starting a trip back when the hero
    // appears at it.
    linked->destination = true;
    linked->traveling = true;
    traveling = true;
    player->SetEnabled(false);
    player->invincible = true;
    PlaySound(mirrorUseSound, 1);
    going = true;
    timer = travelTime;
    Play(mirrorShake);
}

void Mirror::Update() {
    if (!traveling || destination || !player) return;
    timer -= engine::Time::deltaTime;
    if (going)
        EnteringMirror();
    else if (!pause)
        ExitingMirror();
    // The timer is reloaded at each change of phase and the overshoot is dropped. With the
    // defaults the phases last 1.25, 0.5 and 1.25, about 3 seconds together.
    if (timer >= 0) return;
    if (going) {
        going = false;
        pause = true;
        timer = pauseTime;
        if (linked) linked->Play(linked->mirrorGlint);
    } else if (pause) {
        pause = false;
        timer = travelTime;
        if (linked) linked->Play(linked->mirrorShake);
        const Vector2 out = BelowLinked();
        player->transform().SetPosition({out.x, out.y, player->transform().position().z});
    } else {
        EndTravel();
    }
}

void Mirror::EnteringMirror() {
    engine::Transform& hero = player->transform();
    const Vector3 here = transform().position();
    const Vector3 at = hero.position();
    const Vector2 goal{here.x, here.y - 0.25f};
    const Vector2 p = engine::mathf::SmoothDamp(Vector2{at.x, at.y}, goal, playerGravitateVelocity,
                                                0.2f, engine::mathf::Infinity,
                                                engine::Time::deltaTime);
    hero.SetPosition({p.x, p.y, at.z});
    // Update lowers the timer before this call, so the last one sees a value below zero and leaves
    // the scale at exactly 0 for the pause.
    SetHeroScale(engine::mathf::Lerp(1, 0, Passed(travelTime, timer)));
}

void Mirror::ExitingMirror() {
    engine::Transform& hero = player->transform();
    const Vector2 out = BelowLinked();
    hero.SetPosition({out.x, out.y, hero.position().z});
    SetHeroScale(engine::mathf::Lerp(0, 1, Passed(travelTime, timer)));
}

void Mirror::EndTravel() {
    traveling = false;
    if (linked) {
        linked->traveling = false;
        linked->destination = false;
    }
    if (player) {
        player->SetEnabled(true);
        player->invincible = false;
        // Falling speed from before the trip is dropped, while upward and sideways speed are kept.
        if (player->velocity.y < 0) player->velocity.y = 0;
    }
    // With traveling cleared, the trigger test would accept the hero again, so the boxes go off to
    // keep the cracking mirrors from starting another trip.
    SetBoxEnabled(*this, false);
    Play(mirrorCrack);
    if (linked) {
        SetBoxEnabled(*linked, false);
        linked->Play(linked->mirrorCrack);
    }
}

void Mirror::Shatter() {
    PlaySound(mirrorBreakSound, 0.45f);
    if (shatter) engine::Instantiate(*shatter, transform().position());
    StartRoutine(Die());
}

engine::Routine Mirror::Die() {
    co_await engine::WaitForSeconds(0.13f);
    engine::Destroy(&gameObject());
}

void Mirror::Play(const Clip& clip) {
    engine::Animator* a = anim ? anim.get() : GetComponent<engine::Animator>();
    if (a && clip) a->Play(clip, 1);
}

void Mirror::PlaySound(const Sound& clip, float volume) {
    if (clip && am) am->Play(clip, volume, 0, 0, 1, false, -1, false);
}

void Mirror::SetHeroScale(float s) {
    // Only width and height shrink; the depth scale stays 1, as everywhere else.
    player->transform().SetLocalScale({s, s, 1});
}

Vector2 Mirror::BelowLinked() const {
    // If the partner is gone, the hero comes out of the entry mirror instead. A partner at (4, 2)
    // gives (4, 1.75).
    const Vector3 p = linked ? linked->transform().position() : transform().position();
    return {p.x, p.y - 0.25f};
}
