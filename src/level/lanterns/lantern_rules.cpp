/*
 * Sends both trigger callbacks through Shine, which hands an enemy the light's transform, and
 * keeps a single HoldOnlyOneLanturn registered in Instance.
 */
#include "level/lanterns/lantern_rules.h"

#include "enemies/enemy.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/collider_2d.h"

// The step the enemy enters counts as a step it stays in the light.
void GhostLight::OnTriggerEnter2D(engine::Collider2D& other) { Shine(other); }

void GhostLight::OnTriggerStay2D(engine::Collider2D& other) { Shine(other); }

void GhostLight::Shine(engine::Collider2D& other) {
    if (Enemy* enemy = other.gameObject().GetComponent<Enemy>()) enemy->GostLight(&transform());
}

void HoldOnlyOneLanturn::Awake() {
    // A second one destroys its object and leaves the first registered.
    if (Instance && Instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
}

void HoldOnlyOneLanturn::OnDestroy() {
    // A refused duplicate is destroyed too and must not clear the first one's entry.
    if (Instance.get() == this) Instance.reset();
}
