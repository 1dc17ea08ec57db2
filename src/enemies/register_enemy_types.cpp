/*
 * Fills the shared type registry with the enemy base class and then with the enemy families,
 * through one entry point. RegisterEnemyTypes first registers the hero's types, then Enemy, then
 * hands the same registry to one function per family. The order carries meaning: a class is
 * registered after the base it names.
 */
#include "enemies/register_enemy_types.h"

#include "core/movers/sin_x.h"
#include "enemies/enemy.h"
#include "enemies/walkers/walkers.h"
#include "enemies/crawlers/crawlers.h"
#include "enemies/hoppers/hoppers.h"
#include "enemies/space_cat/space_cat.h"
#include "enemies/swooping_head/swooping_head.h"
#include "enemies/ghosts/ghosts.h"
#include "enemies/ambushers/ambushers.h"
#include "enemies/saucer/saucer.h"
#include "enemies/squirt_fish/squirt_fish.h"
#include "enemies/bees/bees.h"
#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/type_registry.h"
#include "player/hero/player.h"
#include "enemies/water/water.h"
#include "enemies/birds/birds.h"
#include "enemies/shooting_stars/shooting_stars.h"
#include "enemies/bombers/bombers.h"

namespace {

// Lists the fields and operations that the enemy classes inherit, so the families register only
// what they add. It has internal linkage and is reached only through RegisterEnemyTypes, which
// keeps it ahead of the families.
void RegisterEnemy(engine::TypeRegistry& r) {
    using E = Enemy;
    // FZ_FIELD takes the member itself, so an entry must keep the member's exact spelling, as with
    // activeImmediatly. The Op strings are separate from the method names: a method can be renamed
    // here alone, but changing a string such as "Unfreze" breaks whatever asks for it by that
    // name.
    r.Register<E, Controller2D>("Enemy")
        .FZ_FIELD(E, useGravity)
        .FZ_FIELD(E, collideWithEnemies)
        .FZ_FIELD(E, hurtsPlayer)
        .FZ_FIELD(E, velocity)
        .FZ_FIELD(E, facing)
        .FZ_FIELD(E, state)
        .FZ_FIELD(E, defaultClip)
        .FZ_FIELD(E, squishClip)
        .FZ_FIELD(E, frozenClip)
        .FZ_FIELD(E, freezeWithWater)
        .FZ_FIELD(E, freezeParticle)
        .FZ_FIELD(E, freezeSound)
        .FZ_FIELD(E, frozenTimer)
        .FZ_FIELD(E, frozenTimerStarted)
        .FZ_FIELD(E, freezeTime)
        .FZ_FIELD(E, shakeDir)
        .FZ_FIELD(E, squishable)
        .FZ_FIELD(E, snapFrozenSize)
        .FZ_FIELD(E, doesNotHurtPlayer)
        .FZ_FIELD(E, squishParticleOffset)
        .FZ_FIELD(E, squishTriggeredOnTouch)
        .FZ_FIELD(E, originalLayer)
        .FZ_FIELD(E, squishSound)
        .FZ_FIELD(E, activeImmediatly)
        .FZ_FIELD(E, activateRange)
        .FZ_FIELD(E, activateOffset)
        .FZ_FIELD(E, rangeIsGlobalBounds)
        .FZ_FIELD(E, activated)
        .FZ_FIELD(E, activateDebug)
        .FZ_FIELD(E, activateSound)
        .FZ_FIELD(E, smashedIntoParticle)
        .FZ_FIELD(E, hitParticle)
        .FZ_FIELD(E, stunTimer)
        .FZ_FIELD(E, stunShake)
        .FZ_FIELD(E, finalDeathParticle)
        .FZ_FIELD(E, shrinkColliderBy)
        .FZ_FIELD(E, gravity)
        .FZ_FIELD(E, dead)
        .FZ_FIELD(E, frozen)
        .FZ_FIELD(E, addedActivationBounds)
        .FZ_FIELD(E, addedJumpOnVelocity)
        .FZ_FIELD(E, addedJumpOnXVelocity)
        // Named operations for clip events and scene scripts.
        .Op("KillEnemy", &E::KillEnemy)
        .Op("Stun", &E::Stun)
        .Op("Unfreze", &E::Unfreze)
        .Op("FlipFacing", &E::FlipFacing)
        .Op("FacePlayer", &E::FacePlayer)
        .Op("FaceMovementDir", &E::FaceMovementDir);
}

}  // namespace

// Keeps no flag of its own, so a second call runs each registration again.
void RegisterEnemyTypes() {
    // Has to stay first: Enemy names Controller2D as its base, and that class is not registered by
    // the Enemy entry itself.
    RegisterPlayerTypes();
    // Comes before the families because their enemy classes name Enemy as their base.
    RegisterEnemy(engine::TypeRegistry::Get());
    RegisterWalkerTypes(engine::TypeRegistry::Get());
    RegisterHopperTypes(engine::TypeRegistry::Get());
    RegisterSpaceCatTypes(engine::TypeRegistry::Get());
    RegisterSwoopingHeadTypes(engine::TypeRegistry::Get());
    RegisterCrawlerTypes(engine::TypeRegistry::Get());
    RegisterWaterTypes(engine::TypeRegistry::Get());
    RegisterBirdTypes(engine::TypeRegistry::Get());
    RegisterShootingStarTypes(engine::TypeRegistry::Get());
    RegisterBomberTypes(engine::TypeRegistry::Get());
    RegisterGhostTypes(engine::TypeRegistry::Get());
    RegisterAmbusherTypes(engine::TypeRegistry::Get());
    RegisterSaucerTypes(engine::TypeRegistry::Get());
    RegisterSquirtFishTypes(engine::TypeRegistry::Get());
    RegisterBeeTypes(engine::TypeRegistry::Get());
}
