/*
 * Runs a countdown that spawns a bubble when it expires. Start loads the first wait and looks up
 * the enemy that Facing reads; Update then makes two separate rolls at each expiry, one for the
 * bubble itself and one for a short wait before the next try.
 */
#include "core/backgrounds/player_water_bubbles.h"

#include <nlohmann/json.hpp>

#include "core/links/links.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/type_registry.h"
#include "engine/object/world.h"
#include "engine/time/time.h"

void PlayerWaterBubbles::Start() {
    player = Links::Hero().View().object;
    if (enemyMode) enemy = gameObject().GetComponent("Enemy");
    timer = initialPause;
}

float PlayerWaterBubbles::Facing() const {
    // The enemy's facing is read through its registered field: the core knows no enemy class.
    if (engine::Component* e = enemy.get()) {
        engine::TypeRegistry& r = engine::TypeRegistry::Get();
        // The hero's facing is the fallback when there is no enemy, its type or field is not
        // registered, or the value is not a number.
        if (const engine::TypeInfo* t = r.Find(e->typeName()))
            if (const engine::FieldInfo* f = r.FindField(*t, "facing")) {
                nlohmann::json v = f->write(*e);
                if (v.is_number()) return v.get<float>();
            }
    }
    return Links::Hero().View().facing;
}

void PlayerWaterBubbles::Update() {
    const float dt = engine::Time::deltaTime;
    timer -= dt;
    if (timer < 0) {
        if (engine::Random::value() < scuessRate) {
            facing = Facing();
            if (engine::GameObject* p = particle.get()) {
                engine::Vector3 at = transform().position();
                at.x += facingOffset.x * facing + addedOffset.x;
                at.y += facingOffset.y * facing + addedOffset.y;
                engine::Instantiate(*p, at);
            }
        }
        timer = spawnRate;
        // This roll is made even if no bubble came. Each quick follow-up costs 0.15 of the chance,
        // and Update gives back 0.1 per second: from 0.85 it drops to 0.70 and needs about 1.5
        // seconds to recover.
        if (engine::Random::value() < quickFollowupRate) {
            timer = 0.1f;
            quickFollowupRate -= 0.15f;
        }
    }
    if (quickFollowupRate < quickFRMax) quickFollowupRate += dt * 0.1f;
}
