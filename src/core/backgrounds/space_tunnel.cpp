/*
 * Start caches the sprite renderer; each Update advances the drift and writes it through m().
 * Without a renderer the values still advance, but nothing is written.
 */
#include "core/backgrounds/space_tunnel.h"

#include <cmath>
#include <string>

#include "engine/platform/log.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"

void FuzzleSpaceTunnel::Start() {
    sr = GetComponent<engine::SpriteRenderer>();
}

engine::Material* FuzzleSpaceTunnel::m() const {
    engine::SpriteRenderer* r = sr.get();
    return r ? &r->material() : nullptr;
}

void FuzzleSpaceTunnel::Update() {
    if (sinwave) {
        // Here phase scales time and so sets the speed, while frequency only shifts the starting
        // angle. A phase of 0.5 gives a cycle of about 12.6 seconds.
        ySin = std::sin(frequency * 6.28f + phase * engine::Time::time) * amp;
        engine::Log::Info(std::to_string(ySin));
    }
    const float dt = engine::Time::deltaTime;
    xVal += xRate * dt;
    yVal += yRate * dt;
    if (engine::Material* mat = m()) {
        mat->SetFloat("_XOffset2", xVal);
        mat->SetFloat("_YOffset2", ySin + yVal);
    }
}

void SpaceTunnelWave::Start() {
    // The base Start must come first: it fills sr, which the next line reads.
    FuzzleSpaceTunnel::Start();
    if (engine::SpriteRenderer* r = sr.get()) r->color = {1, 1, 1, 0.25f};
}
