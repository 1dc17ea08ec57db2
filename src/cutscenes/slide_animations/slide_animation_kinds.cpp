/*
 * Holds the effects that slides play: a logo with a sparkle, a portal, a teleport beam and its
 * shade, gems, and the hero's jump and turn. Start generally puts the parts in their opening
 * state; Play then calls PlaySetup, and from there the base Update advances timer and playPercent
 * before each SlideUpdate. playPercent runs on past 1 after the slide's time is up, so effects
 * that must stop at their end state clamp it or latch a flag. Parts are optional references,
 * checked before use.
 */
#include "cutscenes/slide_animations/slide_animation_kinds.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/manager/game_manager.h"
#include "core/math/game_math.h"
#include "cutscenes/slides/cutscene_manager.h"
#include "cutscenes/slides/cutscene_slide.h"
#include "engine/anim/animator.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"

using engine::Color;
using engine::Time;

namespace {

// a / b, or `whenEmpty` for a span of no length.
float Share(float a, float b, float whenEmpty) { return b > 0 ? a / b : whenEmpty; }

// A reference set in the scene wins over the component on the same object. The result can still be
// null, and calling it twice is harmless, which FuzzleRotateEnding relies on.
template <class T>
engine::Ref<T> OwnOr(engine::Ref<T> set, engine::Component& c) {
    return set ? set : engine::Ref<T>(c.GetComponent<T>());
}

}  // namespace

// --- logo ---

void LogoSlideAnimation::Start() {
    anim = OwnOr(anim, *this);
    if (engine::Animator* a = anim.get()) {
        a->Play(logoAnimation, 1);
        a->Stop();
    }
}

// The first call starts the logo clip and the wait before the sparkle moves. Until Sparkle has
// made a copy there is nothing to move, and the method returns early.
void LogoSlideAnimation::SlideUpdate() {
    sparkleTimer -= Time::deltaTime;
    if (!played) {
        played = true;
        if (engine::Animator* a = anim.get()) a->Play(logoAnimation, 1);
        sparkleTimer = sparklePreMoveTime;
    }
    engine::GameObject* s = sparkle.get();
    if (!enableSparkles || !s) return;
    // The timer counts down, so the blend runs from end to start: with a move time of 2 and 0.5
    // left, the share is 0.25 and the sparkle is three quarters of the way. Clamping keeps it at
    // the start while the timer exceeds the move time, and at the end once it drops below zero.
    const engine::Vector2 at = engine::Vector2::Lerp(
        sparkleEnd, sparkleStart, engine::mathf::Clamp01(Share(sparkleTimer, sparkleMoveTime, 0)));
    s->transform().SetPosition({at.x, at.y, 0});
    CutsceneManager* cm = cutsceneManager.get();
    if (cm && cm->currentIndex != slideNo) {
        engine::Log::Info("kill sparkle");
        engine::Destroy(s);
        // Cleared so that later updates stop at the check above and do not touch the destroyed
        // object.
        sparkle = {};
    }
}

void LogoSlideAnimation::Sparkle() {
    engine::GameObject* t = sparkleRef.get();
    if (!t) return;
    sparkle = engine::Instantiate(*t, engine::Vector3{sparkleStart.x, sparkleStart.y, 0}, {},
                                  &transform());
    // Overwrites any waiting time still left, so the new sparkle sets off at once.
    sparkleTimer = sparkleMoveTime;
}

void LogoSlideAnimation::PlayLogoSound() {
    GameManager* gm = GameManager::Instance.get();
    if (AudioManager* am = gm ? gm->am.get() : nullptr)
        am->Play(logoSound, logoSndVolume, 0, 0, 1, false, -1, false);
}

// --- portal ---

void PortalAnimation::Start() {
    if (auto* r = blueCats.get()) r->color = clear;
    if (auto* r = blueRoom.get()) r->color = clear;
    if (auto* r = stars.get()) r->material().SetFloat("_Alpha", 0);
    if (auto* r = portal.get()) r->transform().SetLocalScale({0, 0, 0});
}

// Lengthens the slide by the pause and the ending, as the opening alone takes up totalTime. It has
// to read initalPause here, before SlideUpdate counts it down.
void PortalAnimation::PlaySetup() {
    if (CutsceneSlide* s = slideRef.get()) s->frameTime += initalPause + endingTime;
}

void PortalAnimation::SlideUpdate() {
    if (!ending) {
        if (initalPause > 0) {
            initalPause -= Time::deltaTime;
            if (initalPause > 0) return;
            // The opening counts from the end of the pause.
            timer = 0;
            // Reset together with timer because Update worked it out before this call; the old
            // value would make the portal jump open for a frame.
            playPercent = 0;
        }
        portalSizePercent = playPercent;
        const Color lit = Color::Lerp(clear, Color::white(), playPercent);
        if (auto* r = blueRoom.get()) r->color = lit;
        if (auto* r = blueCats.get()) r->color = lit;
        // The stars fade in over the last quarter: 0.75 gives 0, 0.9 gives 0.6 and 1 gives 1.
        if (playPercent > 0.75f)
            if (auto* r = stars.get()) r->material().SetFloat("_Alpha", (playPercent - 0.75f) * 4);
        // A latch: from now on portalSizePercent keeps its value while the turning and flickering
        // go on.
        if (playPercent >= 1) ending = true;
    }
    if (engine::SpriteRenderer* r = portal.get()) {
        r->transform().Rotate({0, 0, portalRotation});
        // For sizes 1 to 3 at half open the base is 2; a flicker of 0.1 with a draw of 0.5 makes
        // it 2.1.
        const float size = (minPortal + portalSizePercent * (maxPortal - minPortal)) *
                           (1 + engine::Random::value() * portalFlicker);
        r->transform().SetLocalScale({size, size, 0});
    }
}

// --- teleport beam and its shade ---

void TeleportSlideAnimation::Start() {
    sr = OwnOr(sr, *this);
    if (engine::SpriteRenderer* r = sr.get()) {
        r->material();  // its own instance, so the beam's values stay its own
        r->SetEnabled(false);
    }
}

// The ripple shrinks from 2 to 0 across the slide. Alpha is full from a fifth of the way, and
// white holds until four fifths: at 0.9 the values are 0.2, 1 and 0.5.
void TeleportSlideAnimation::SlideUpdate() {
    const float p = std::min(playPercent, 1.0f);
    playPercent = p;
    engine::SpriteRenderer* r = sr.get();
    if (!r) return;
    engine::Material& m = r->material();
    m.SetFloat("_AmplitudeX", (1 - p) * 2);
    m.SetFloat("_Alpha", engine::mathf::Clamp(p * 5, 0.0f, 1.0f));
    m.SetFloat("_White", engine::mathf::Clamp((1 - p) * 5, 0.0f, 1.0f));
    // Shown after its values are set, so the beam is not seen with the material's initial ones.
    r->SetEnabled(true);
}

void TeleportSlideShadeAnimation::Start() {
    spriteRenderer = OwnOr(spriteRenderer, *this);
    if (auto* r = spriteRenderer.get()) r->color = clear;
}

void TeleportSlideShadeAnimation::SlideUpdate() {
    if (auto* r = spriteRenderer.get()) r->color = Color::Lerp(clear, Color::white(), playPercent);
}

// --- gems ---

void GemsInIgloo::Start() {
    sr = OwnOr(sr, *this);
    if (auto* r = sr.get()) r->color = startingColor;
}

void GemsInIgloo::PlaySetup() { _timer = preAppearTime; }

void GemsInIgloo::SlideUpdate() {
    _timer -= Time::deltaTime;
    if (!appearStarted) {
        if (_timer >= 0) return;
        appearStarted = true;
        // Adds to the overshoot rather than replacing it: at -0.1 with an appearTime of 2 the fade
        // starts at 1.9, so no time is lost between the phases.
        _timer += appearTime;
    }
    // Holds the share at 0, which is white, for as long as updates continue; an appearTime of 0
    // gets there at once.
    if (_timer < 0) _timer = 0;
    if (auto* r = sr.get())
        r->color = Color::Lerp(Color::white(), startingColor, Share(_timer, appearTime, 0));
}

// --- the hero ---

void FuzzleJumpAnimation::Start() { transform().SetLocalPosition(startPos); }

void FuzzleJumpAnimation::SlideUpdate() {
    // Clamped because updates go on after the slide's time is up; the hero then rests at endPos.
    // At t = 0.875, a move from 0 to 4 stands at 3.5.
    const float t = engine::mathf::Clamp01(Math::OutCubic(playPercent));
    transform().SetLocalPosition({startPos.x + (endPos.x - startPos.x) * t,
                                  startPos.y + (endPos.y - startPos.y) * t, 0});
}

void FuzzleRotateEnding::Start() { anim = OwnOr(anim, *this); }

// Starts the clip and leaves the rest to the animator; there is no SlideUpdate for this one.
void FuzzleRotateEnding::PlaySetup() {
    // The slide may start before this component's own start.
    anim = OwnOr(anim, *this);
    if (engine::Animator* a = anim.get()) a->Play(rotation, 1);
    engine::Log::Info("playing");
}
