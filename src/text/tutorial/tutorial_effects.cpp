/*
 * Timed colour effects that wait out a delay, then grow a timer and blend a sprite's colour by the
 * timer's share of a duration, capped at 1. TutorialWhiteOut and BlackIn count unscaled time and
 * go on while game time stands still; ColorOverTime and the ship use scaled time and stop with it.
 * Beside them, TUTORIAL keeps a single registered instance, and TutorialLevel holds a game manager
 * flag on from Start until it is disabled or destroyed.
 */
#include "text/tutorial/tutorial_effects.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "player/hero/player.h"
#include "text/tutorial/hero_zone.h"

namespace {
// Linear in each channel, alpha included. It does not clamp t, so callers cap it at 1; alpha going
// from 1 to 0 is 0.75 at t 0.25.
engine::Color Blend(const engine::Color& a, const engine::Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}
}  // namespace

void TUTORIAL::Awake() {
    // A second copy destroys its object, and the test in OnDestroy then keeps Instance on the
    // first.
    if (Instance && Instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
}

void TUTORIAL::OnDestroy() {
    if (Instance.get() == this) Instance.reset();
}

void TutorialLevel::Start() {
    gm = GameManager::Instance.get();
    if (GameManager* g = gm.get()) g->onlyPlaceBlocksOnTimeFreeze = true;
}

void TutorialLevel::OnDisable() {
    if (GameManager* g = GameManager::Instance.get()) g->onlyPlaceBlocksOnTimeFreeze = false;
}

// Clearing the flag a second time after OnDisable changes nothing.
void TutorialLevel::OnDestroy() { OnDisable(); }

void TutorialWhiteOut::Start() {
    if (!sr) sr = GetComponent<engine::SpriteRenderer>();
    if (engine::SpriteRenderer* r = sr.get()) r->color = startColor;
    player = Player::Instance.get();
}

void TutorialWhiteOut::OnTriggerEnter2D(engine::Collider2D& col) {
    if (IsHero(col)) triggered = true;
}

void TutorialWhiteOut::Update() {
    const float dt = engine::Time::unscaledDeltaTime;
    preActive -= dt;
    // The delay runs down even before the hero enters. With 1.5 seconds, a hero who enters after
    // four starts the fade at the next Update, with no further wait.
    if (preActive >= 0 || (useTrigger && !triggered)) return;
    if (!soundPlayed) {
        // Set even when the clip or the manager is missing, so the sound gets one chance, on the
        // fade's first frame.
        soundPlayed = true;
        GameManager* g = GameManager::Instance.get();
        if (sound && g && g->am) g->am->Play(sound, 1, 0, 0, 1, false, -1, false);
    }
    timer += dt;
    if (engine::SpriteRenderer* r = sr.get())
        r->color = Blend(startColor, endColor, std::min(timer / whiteTime, 1.0f));
}

void BlackIn::Awake() {
    if (!sr) sr = GetComponent<engine::SpriteRenderer>();
    if (engine::SpriteRenderer* r = sr.get()) {
        r->color = startColor;
        // The renderer is enabled here, so it may be left off in the scene until the object wakes.
        r->SetEnabled(true);
    }
}

void BlackIn::Update() {
    const float dt = engine::Time::unscaledDeltaTime;
    wait -= dt;
    if (wait >= 0) return;
    timer += dt;
    if (engine::SpriteRenderer* r = sr.get())
        r->color = Blend(startColor, endColor, std::min(timer / fadeTime, 1.0f));
    // By now the blend above has reached endColor, so the object goes only after its final colour
    // is set.
    if (timer > fadeTime) engine::Destroy(&gameObject());
}

void ColorOverTime::Start() {
    if (!sr) sr = GetComponent<engine::SpriteRenderer>();
    if (engine::SpriteRenderer* r = sr.get()) r->color = startColor;
}

void ColorOverTime::Update() {
    const float dt = engine::Time::deltaTime;
    if (initalDelay > 0) {
        // The frame that uses up the delay also returns, and its excess is dropped: a delay of
        // 0.05 with frames of 0.1 starts the timer on the second frame.
        initalDelay -= dt;
        return;
    }
    timer += dt;
    // A totalTime of zero or less goes straight to endColor, which avoids dividing by zero.
    if (engine::SpriteRenderer* r = sr.get())
        r->color = Blend(startColor, endColor, totalTime > 0 ? std::min(timer / totalTime, 1.0f) : 1);
    if (timer > totalTime) SetEnabled(false);
}

void TutorialPirateShip::Update() {
    const engine::Vector3 p = transform().position();
    transform().SetPosition({p.x + speed * engine::Time::deltaTime, p.y, p.z});
}
