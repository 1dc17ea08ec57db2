/*
 * Keeps the stream as a fraction, squirtAmount from 0 to 1, and writes maxSpit times that fraction
 * to the fish every frame. Press and EndSquirt change `spitting` and read the fraction back from
 * the fish, so the ramp carries on from the length the stream has. That step divides by maxSpit,
 * which must not be zero. LateUpdate does the growing and shrinking.
 */
#include "level/buttons/squirt_fish_button.h"

#include <algorithm>
#include <sstream>

#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "engine/object/game_object.h"
#include "engine/object/type_registry.h"
#include "engine/platform/log.h"
#include "engine/time/time.h"
#include "player/hero/player.h"

void SquirtFishButton::Start() {
    ControllerButton::Start();
    fish = GetComponent<EnemySquirtFish>();
    enemyFish = GetComponent<SquirtFishEnemyClass>();
    isSwitch = true;
    player = Player::Instance.get();
}

void SquirtFishButton::Press() {
    ControllerButton::Press();
    bool wasOff = !spitting;
    spitting = !spitting;
    if (EnemySquirtFish* f = fish.get()) squirtAmount = f->squirtLife / maxSpit;
    if (wasOff) startingSquirt = 1.25f;
    ClickParticle();
}

void SquirtFishButton::EndSquirt() {
    spitting = false;
    if (EnemySquirtFish* f = fish.get()) squirtAmount = f->squirtLife / maxSpit;
}

void SquirtFishButton::LateUpdate() {
    float dt = engine::Time::deltaTime;
    SquirtFishEnemyClass* body = enemyFish.get();
    active = body && body->activated;
    // Growing from empty to full takes half a second, shrinking a third. A sleeping body shrinks
    // the stream but leaves `spitting` set, so it grows again on waking.
    squirtAmount += spitting && active ? dt * 2 : -dt * 3;
    squirtAmount = std::clamp(squirtAmount, 0.0f, 1.0f);
    EnemySquirtFish* f = fish.get();
    if (f) f->squirtLife = maxSpit * squirtAmount;
    if (debug) {
        std::ostringstream line;
        line << (f ? f->squirtLife : 0) << ' ' << (spitting ? "True" : "False") << ' '
             << (active ? "True" : "False");
        engine::Log::Info(line.str());
    }
    startingSquirt -= dt;
}

void RegisterSquirtFishButtonTypes(engine::TypeRegistry& r) {
    using S = SquirtFishButton;
    r.Register<S, ControllerButton>("SquirtFishButton")
        .FZ_FIELD(S, spitting)
        .FZ_FIELD(S, maxSpit)
        .FZ_FIELD(S, debug)
        .FZ_FIELD(S, startingSquirt)
        .FZ_FIELD(S, squirtAmount);
}
