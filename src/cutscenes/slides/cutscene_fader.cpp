/*
 * Fades a screen-covering sprite with a timer that counts down through two phases, darkening and
 * then brightening. StartFade begins the first, Update moves the colour and the optional material
 * effect along and switches phase, and Skip cuts the current phase short. Setup has to come first,
 * since it creates the sprite the others draw with.
 */
#include "cutscenes/slides/cutscene_fader.h"

#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"

namespace {
const engine::Color kClear{0, 0, 0, 0};
const engine::Color kBlack{0, 0, 0, 1};
}  // namespace

void CutsceneFader::Setup(std::shared_ptr<engine::Sprite> whitePx, float time, bool startDark) {
    engine::SpriteRenderer* r = gameObject().AddComponent<engine::SpriteRenderer>();
    r->sprite = std::move(whitePx);
    r->color = kClear;
    r->sortingLayerName = "Modal";
    transform().SetLocalScale({400, 300, 0});
    transform().SetPosition({0, 0, 0});
    sr = r;
    fadeTime = time;
    if (startDark) {
        r->color = kBlack;
        active = true;
        fadeOut = false;
        timer = fadeTime + 0.15f;
    }
}

// Call after Setup: without a sprite renderer the material is dropped, though useMaterial still
// turns on.
void CutsceneFader::SetMaterial(std::shared_ptr<engine::Material> mat) {
    useMaterial = true;
    if (engine::SpriteRenderer* r = sr.get()) r->SetSharedMaterial(std::move(mat));
}

float CutsceneFader::Share() const {
    // Avoids dividing by zero; a dark start with no fade length still counts as full until its
    // extra 0.15 runs out.
    if (fadeTime <= 0) return timer > 0 ? 1.0f : 0.0f;
    return timer / fadeTime;
}

void CutsceneFader::SetEffect(float value) {
    if (!useMaterial) return;
    if (engine::SpriteRenderer* r = sr.get()) r->material().SetFloat("_Effect", value);
}

void CutsceneFader::Update() {
    if (!active) return;
    timer -= engine::Time::deltaTime;
    engine::SpriteRenderer* r = sr.get();
    const float share = Share();
    if (fadeOut) {
        if (r) r->color = engine::Color::Lerp(kBlack, kClear, share);
        SetEffect(1 - engine::mathf::Clamp01(share));
    } else {
        if (r) r->color = engine::Color::Lerp(kClear, kBlack, share);
        SetEffect(engine::mathf::Clamp01(share));
    }
    // The timer runs on below zero to hold the end state: with fadeTime 1 and pauseTime 0.1, a
    // phase started by StartFade lasts about 1.1 seconds.
    if (timer <= -pauseTime) {
        if (!fadeOut || endDark) {
            active = false;
        } else {
            fadeOut = false;
            timer = fadeTime;
        }
    }
}

void CutsceneFader::StartFade() {
    if (active) return;
    active = true;
    fadeOut = true;
    timer = fadeTime;
}

void CutsceneFader::Skip() {
    if (!active || endDark) return;
    if (fadeOut) {
        if (engine::SpriteRenderer* r = sr.get()) r->color = kBlack;
        SetEffect(1);
        fadeOut = false;
        timer = fadeTime;
    } else {
        active = false;
        if (engine::SpriteRenderer* r = sr.get()) r->color = kClear;
        SetEffect(0);
    }
}
