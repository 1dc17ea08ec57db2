/*
 * Makes the three cannon types known to the registry, with the fields and operations that can be
 * reached by name. The cannonball and the button cannon are registered with Enemy as their base.
 * References that Start looks up for the enemy cannon, such as `anim` and `player`, are not
 * listed.
 */
#include "level/cannons/register_cannon_types.h"

#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/type_registry.h"
#include "level/cannons/button_cannon.h"
#include "level/cannons/enemy_cannon.h"
#include "level/cannons/enemy_cannonball.h"

void RegisterCannonTypes(engine::TypeRegistry& r) {
    using C = EnemyCannon;
    r.Register<C>("EnemyCannon")
        .FZ_FIELD(C, frequency)
        .FZ_FIELD(C, initalWait)
        .FZ_FIELD(C, shoot)
        .FZ_FIELD(C, power)
        .FZ_FIELD(C, cannonballAngle)
        .FZ_FIELD(C, cannonball)
        .FZ_FIELD(C, smoke)
        .FZ_FIELD(C, activateRange)
        .FZ_FIELD(C, activateOffset)
        .FZ_FIELD(C, rangeIsGlobalBounds)
        .FZ_FIELD(C, cannonFireSound)
        .FZ_FIELD(C, firePt)
        .FZ_FIELD(C, active)
        .FZ_FIELD(C, timer)
        .Op("Shoot", &C::Shoot);

    using B = EnemyCannonball;
    r.Register<B, Enemy>("EnemyCannonball")
        .FZ_FIELD(B, gravityMod)
        .FZ_FIELD(B, shootSpeed)
        .FZ_FIELD(B, exlposion)
        .FZ_FIELD(B, exlposionNoDamage)
        .FZ_FIELD(B, squishParticle)
        .FZ_FIELD(B, life)
        .FZ_FIELD(B, colliderCount);

    using K = ButtonCannon;
    // Both cannons register an operation called `Shoot`, each bound to its own class's method, so
    // the same event name works in the clips of either.
    r.Register<K, Enemy>("ButtonCannon")
        .FZ_FIELD(K, fire)
        .FZ_FIELD(K, idle)
        .FZ_FIELD(K, cannonBall)
        .FZ_FIELD(K, shootPoint)
        .FZ_FIELD(K, firing)
        .Op("Shoot", &K::Shoot);
}
