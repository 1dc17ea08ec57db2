/*
 * Shapes, starts and removes short-lived effects. DestroyFinishedParticle prepares its particle
 * system in Awake, counts its timers in Update and sorts itself in LateUpdate;
 * DestroyFinishedAnimation just watches its animator. ParticleCurve waits for its set flag and
 * then rewrites the system's velocity curves once.
 */
#include "core/helpers/effect_cleanup.h"

#include <cmath>
#include <vector>

#include "core/audio/audio_manager.h"
#include "core/manager/game_manager.h"
#include "engine/anim/animation_curve.h"
#include "engine/anim/animator.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/time/time.h"

void ParticleCurve::Update() {
    if (set) CreateCircle();
}

// A constant expressed as a level curve, so an axis with its wave off holds the same kind of value
// as one with it on.
engine::MinMaxCurve ParticleCurve::Flat(float speed) {
    return engine::MinMaxCurve::OfCurve(engine::AnimationCurve::Linear(0, speed, 1, speed));
}

// With resolution 20 and frequency 1, the 20 keys run from t = 0 to t = 19/19 = 1, one full turn,
// so the sine begins and ends at about 0.
engine::AnimationCurve ParticleCurve::Wave(bool cosine) const {
    std::vector<std::pair<float, float>> keys;
    // One key needs no spread in time; it sits at 0.
    const float span = resolution > 1 ? resolution - 1 : 1;
    for (int i = 0; static_cast<float>(i) < resolution; ++i) {
        const float t = static_cast<float>(i) / span;
        const float a = t * 2 * static_cast<float>(frequency) * 3.1415927f;
        keys.emplace_back(t, amplitude * (cosine ? std::cos(a) : std::sin(a)));
    }
    return engine::AnimationCurve::Polyline(keys);
}

void ParticleCurve::CreateCircle() {
    auto* ps = GetComponent<engine::ParticleSystem>();
    if (ps) {
        ps->velocityOverLifetime.enabled = true;
        ps->velocityOverLifetime.worldSpace = false;
        // No speed at birth, so the curves alone drive the motion.
        ps->startSpeed = 0;
        // The engine's particles are flat: the z wave has no axis to drive.
        ps->velocityOverLifetime.x =
            xSin ? engine::MinMaxCurve::OfCurve(Wave(false), 10) : Flat(Xvalue);
        ps->velocityOverLifetime.y =
            ySin ? engine::MinMaxCurve::OfCurve(Wave(true), 10) : Flat(Yvalue);
        // Flat passes no multiplier while the waves are built with 10; setting it here puts both
        // on the same scale.
        if (!xSin) ps->velocityOverLifetime.x.multiplier = 10;
        if (!ySin) ps->velocityOverLifetime.y.multiplier = 10;
    }
    // Cleared even when no particle system was found, so a request is tried once.
    set = false;
}

void DestroyFinishedAnimation::Start() {
    anim = GetComponent<engine::Animator>();
}

void DestroyFinishedAnimation::Update() {
    engine::Animator* a = anim.get();
    // An object without an animator counts as finished and goes at its first update.
    if (a && a->IsPlaying()) return;
    if (engine::GameObject* spawn = spawnOnDestroy.get())
        engine::Instantiate(*spawn, transform().position());
    engine::Destroy(&gameObject());
}

void DestroyFinishedParticle::Awake() {
    particle = GetComponent<engine::ParticleSystem>();
    pRenderer = particle.get();
    renderer = GetComponent<engine::RenderComponent>();
    gm = GameManager::Instance;
    if (GameManager* g = gm.get()) am = g->am;
    engine::ParticleSystem* ps = particle.get();
    if (!layer.empty()) SetLayer(layer);
    if (!ps) return;
    if (dontUseRandomSeed) {
        // The system is stopped before its seed changes and played further down, so its particles
        // start from the new seed. That seed is one draw from engine::Random.
        ps->Stop(true);
        ps->useAutoRandomSeed = false;
        ps->randomSeed = static_cast<uint32_t>(engine::Random::Range(0, 9999999));
    }
    if (autoSize && ps->texture) Resize();
    if (autoPlay) ps->Play();
    if (maintainScaleToRateRatio) {
        scaleToRateRatio = ps->emission.rateOverTime.constantMax;
        // The configured rate is taken as a rate per unit of area: 5 with a shape scale of 2 by 3
        // becomes 30.
        ps->emission.rateOverTime = scaleToRateRatio * ps->shape.scale.x * ps->shape.scale.y;
    }
}

void DestroyFinishedParticle::Resize() {
    engine::ParticleSystem* ps = particle.get();
    if (!ps || !ps->texture || pixelsToMeter <= 0) return;
    const int rows = ps->textureSheetAnimation.enabled ? ps->textureSheetAnimation.tilesY : 1;
    if (rows <= 0) return;
    // One row of the sheet sets the size: a 128 pixel texture with 4 rows gives 32 pixels, or 1
    // unit at 32 pixels to the meter. The row height is a whole-number division.
    ps->startSize = static_cast<float>(ps->texture->height() / rows) / pixelsToMeter;
}

void DestroyFinishedParticle::SetLayer(const std::string& layerName) {
    layer = layerName;
    if (engine::RenderComponent* r = pRenderer.get()) r->sortingLayerName = layerName;
}

void DestroyFinishedParticle::Start() {
    // The countdown runs on a copy, leaving destroyAfterTime as the setting.
    destroyTime = destroyAfterTime;
}

void DestroyFinishedParticle::Update() {
    engine::ParticleSystem* ps = particle.get();
    const float dt = engine::Time::deltaTime;
    if (loopSound) {
        // loopTimer begins at 0 by default, so the sound plays at the first update and then once
        // per system duration.
        loopTimer -= dt;
        if (loopTimer <= 0) {
            loopTimer = ps ? ps->duration : 0;
            if (AudioManager* a = am.get()) a->Play(loopSound, 1, 0, 0, 1, false, -1, false);
        }
    }
    // This also switches off the timed removal below, not just the one on stopping.
    if (dontDestroyOnStop) return;
    if (destroyAfterTime > 0) {
        destroyTime -= dt;
        if (destroyTime <= 0) {
            engine::Destroy(&gameObject());
            return;
        }
    }
    // A set time is an upper limit: a system that dies sooner still ends the object.
    if (!ps || !ps->IsAlive()) engine::Destroy(&gameObject());
}

void DestroyFinishedParticle::LateUpdate() {
    if (!realWorldSpace) return;
    engine::RenderComponent* r = renderer.get();
    engine::Camera* cam = engine::Camera::main();
    if (!r || !cam) return;
    const float y = cam->WorldToScreenPoint(transform().position()).y;
    // Negating the screen height puts lower objects in front: 120 gives order -120 and 80 gives
    // -80, which draws later.
    r->sortingOrder = -static_cast<int>(y);
}
