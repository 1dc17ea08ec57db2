/*
 * Publishes the shooting star and its spawner to the type registry, each with its own fields and
 * the operations that can be called by name. The star builds on Enemy and so adds only its own
 * fields.
 */
#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/type_registry.h"
#include "engine/particles/particle_system.h"
#include "enemies/shooting_stars/shooting_stars.h"

void RegisterShootingStarTypes(engine::TypeRegistry& r) {
    {
        using E = EnemyShootingStar;
        r.Register<E, Enemy>("EnemyShootingStar")
            .FZ_FIELD(E, speed)
            .FZ_FIELD(E, fallDir)
            .FZ_FIELD(E, hitGroundParticle)
            .FZ_FIELD(E, hitGroundParticleBlue)
            .FZ_FIELD(E, blueStar)
            .FZ_FIELD(E, blueStarClip)
            .FZ_FIELD(E, sparkles)
            .FZ_FIELD(E, smashSound)
            .FZ_FIELD(E, life)
            .FZ_FIELD(E, creditsMode)
            .Op("MakeBlue", &E::MakeBlue)
            .Op("HitGround", &E::HitGround);
    }
    {
        using E = EnemyShootingStarSpawner;
        // The spawner names no Enemy base, so it must list activateRange, activateOffset and
        // rangeIsGlobalBounds itself, although Enemy registers fields of the same names.
        r.Register<E>("EnemyShootingStarSpawner")
            .FZ_FIELD(E, activateRange)
            .FZ_FIELD(E, activateOffset)
            .FZ_FIELD(E, rangeIsGlobalBounds)
            .FZ_FIELD(E, initialPause)
            .FZ_FIELD(E, star)
            .FZ_FIELD(E, rate)
            .FZ_FIELD(E, blueStar)
            .FZ_FIELD(E, starFallDir)
            .FZ_FIELD(E, timer)
            .FZ_FIELD(E, creditsMode)
            .Op("SpawnStar", &E::SpawnStar);
    }
}
