/*
 * Three effects stepped by frame time: a hop in local space that repeats without end, a colour
 * sweep driven by the global clock, and a drop in world space whose bounces die away. ScoreBounce
 * needs Setup first, since that records the floor it hops from. GameOverText stays idle until
 * Begin, then runs until it comes to rest or Reset parks it.
 */
#include "minigames/scores/score_effects.h"

#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"

namespace {
constexpr float kDropHeight = 6;
constexpr float kRestSpeed = 0.6f;
}  // namespace

void ScoreBounce::Setup(float wait) {
    engine::Vector3 p = transform().localPosition();
    origin = {p.x, p.y};
    delay = wait;
}

void ScoreBounce::Update() {
    const float dt = engine::Time::deltaTime;
    if (delay > 0) {
        delay -= dt;
        return;
    }
    // bounceMod scales gravity here and the launch speed below, so halving it halves the height of
    // a hop but keeps its duration.
    velocity -= gravity * dt * bounceMod;
    engine::Vector3 p = transform().localPosition();
    p.y += velocity * dt;
    // The first step after the wait starts from zero speed and sinks below the floor, which
    // launches the first hop. Each launch sets the speed afresh, so hops neither fade nor grow.
    if (p.y < origin.y) {
        velocity = bouncePower * bounceMod;
        p.y = origin.y;
    }
    transform().SetLocalPosition(p);
}

float ColorRainbow::Hue(float gameTime, float speed) {
    // A triangle wave of period 2: a product of 1.3 gives 0.7.
    const float x = std::fmod(std::fabs(gameTime * speed), 2.0f);
    return x <= 1 ? x : 2 - x;
}

engine::Color ColorRainbow::HueColor(float hue) {
    // Hue 1 wraps to 0, the same red. Hue 0.25 gives h = 1.5, so sector 1 with f = q = 0.5 and the
    // colour (0.5, 1, 0).
    const float h = std::fmod(hue, 1.0f) * 6;
    const int sector = static_cast<int>(h);
    const float f = h - static_cast<float>(sector);
    const float q = 1 - f;
    switch (sector) {
        case 0:
            return {1, f, 0, 1};
        case 1:
            return {q, 1, 0, 1};
        case 2:
            return {0, 1, f, 1};
        case 3:
            return {0, q, 1, 1};
        case 4:
            return {f, 0, 1, 1};
        default:
            return {1, 0, q, 1};
    }
}

void ColorRainbow::Start() {
    sr = GetComponent<engine::SpriteRenderer>();
}

void ColorRainbow::Update() {
    engine::SpriteRenderer* r = sr.get();
    if (!r) return;
    const engine::Color c = HueColor(Hue(engine::Time::time, Speed));
    r->material().SetColor("_Color", c);
    // The sprite shader tints by the renderer's colour.
    r->color = c;
}

void GameOverText::Start() {
    engine::Vector3 p = transform().position();
    // Reset returns here, so Begin must not move the caption before Start has run.
    disabledPos = {p.x, p.y};
    gm = GameManager::Instance;
}

void GameOverText::Begin() {
    bouncing = true;
    velocity = 0;
    transform().SetPosition({0, kDropHeight, 0});
}

void GameOverText::Reset() {
    bouncing = false;
    velocity = 0;
    transform().SetPosition({disabledPos.x, disabledPos.y, 0});
}

void GameOverText::Update() {
    if (!bouncing) return;
    const float dt = engine::Time::deltaTime;
    velocity += gravity * dt;
    float y = transform().position().y - velocity * dt;
    if (y >= 0) {
        transform().SetPosition({0, y, 0});
        return;
    }
    transform().SetPosition({0, -y, 0});
    // A fall from 6 units lands at about 13.4 units/s and rebounds at about 7.4; the minus sign
    // turns the downward speed upward.
    velocity = -velocity * bouceVal;
    if (GameManager* g = gm.get(); g && g->am)
        g->am->Play(bounceSound, 1, 0, 0, 1, false, -1, false);
    if (std::fabs(velocity) < kRestSpeed) {
        transform().SetPosition({0, 0, 0});
        velocity = 0;
        bouncing = false;
    }
}
