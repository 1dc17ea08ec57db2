/*
 * Three independent components: one reveals a sprite after a delay and then switches itself off,
 * one spawns copies on a timer, and one decides in Start whether its object stays.
 */
#include "cutscenes/small/small_components.h"

#include "core/manager/game_manager.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"

void ShowAfterTime::Start() {
    if (!sr) sr = GetComponent<engine::SpriteRenderer>();
    if (engine::SpriteRenderer* s = sr.get()) s->SetEnabled(false);
}

void ShowAfterTime::Update() {
    showAfter -= engine::Time::deltaTime;
    if (showAfter > 0) return;
    if (engine::SpriteRenderer* s = sr.get()) s->SetEnabled(true);
    SetEnabled(false);
}

void SpawnInRadius::Start() {
    timer = rate;
}

void SpawnInRadius::Update() {
    const float dt = engine::Time::deltaTime;
    // The frame that uses up the delay also returns, so the first attempt comes a full rate after
    // the delay.
    if (initalDelay > 0) {
        initalDelay -= dt;
        return;
    }
    timer -= dt;
    if (timer >= 0) return;
    // Reset before the chance roll, so a failed roll costs a whole interval instead of being
    // retried next frame.
    timer = rate;
    if (engine::Random::value() > chanceToSpawn) return;
    engine::GameObject* t = obj.get();
    if (!t) {
        if (!warned_) engine::Log::Warning("spawner '" + gameObject().name + "' has no template");
        warned_ = true;
        return;
    }
    engine::Vector3 p = transform().position();
    spawnPos = engine::Vector2{p.x, p.y} + engine::Random::insideUnitCircle() * radius;
    engine::GameObject* copy =
        engine::Instantiate(*t, engine::Vector3{spawnPos.x, spawnPos.y, 0}, {});
    copy->transform().SetLocalEulerAngles(rotation);
}

void RemoveIfNotMotion::Start() {
    const GameManager* g = GameManager::Instance.get();
    // Without a game manager keep is false, and the object is removed.
    const bool keep = g && g->motionControlMode && !g->handheldMode && !g->touchMode;
    if (!keep) engine::Destroy(&gameObject());
}
