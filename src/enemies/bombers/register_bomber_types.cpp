/*
 * Registers the bomber, bomb, dart and gull spawner by name, with their fields and operations. The
 * bomber and the dart share their bomb-drop fields through one template helper, then add their own
 * to the same entry.
 */
#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/type_registry.h"
#include "enemies/bombers/bombers.h"

namespace {

// E is passed explicitly and B is deduced from the argument. Returning the builder by reference
// lets the caller go on chaining fields.
template <class E, class B>
B& DropFields(B& b) {
    return b.FZ_FIELD(E, speed)
        .FZ_FIELD(E, bomb)
        .FZ_FIELD(E, xRange)
        .FZ_FIELD(E, cooldown)
        .FZ_FIELD(E, cooldownTimer)
        .FZ_FIELD(E, squishParticle)
        .FZ_FIELD(E, doppedBomb);
}

}  // namespace

void RegisterBomberTypes(engine::TypeRegistry& r) {
    {
        using E = EnemyBomber;
        // Kept in a named variable because DropFields takes a non-const reference, which cannot
        // bind to a temporary.
        auto b = r.Register<E, Enemy>("EnemyBomber");
        DropFields<E>(b)
            .FZ_FIELD(E, bombDropSound)
            .FZ_FIELD(E, slot)
            .FZ_FIELD(E, soundOn)
            .FZ_FIELD(E, loopFlyingSound)
            .FZ_FIELD(E, paused);
    }
    {
        using E = EnemyBomb;
        // The private exploded_ flag is not listed.
        r.Register<E, Enemy>("EnemyBomb")
            .FZ_FIELD(E, gravityMod)
            .FZ_FIELD(E, exlposion)
            .FZ_FIELD(E, explosionSound)
            .Op("Explode", &E::Explode);
    }
    {
        using E = EnemyDart;
        auto b = r.Register<E, Enemy>("EnemyDart");
        DropFields<E>(b)
            .FZ_FIELD(E, hitWallSound)
            .FZ_FIELD(E, arrowCollide)
            .FZ_FIELD(E, bounceOnDart)
            .FZ_FIELD(E, addedVanishRange)
            .FZ_FIELD(E, dontPlayBounceOn);
    }
    {
        using E = EnemyGullSpawner;
        // Registered without a parent type, so its range and timing fields are listed here
        // directly.
        r.Register<E>("EnemyGullSpawner")
            .FZ_FIELD(E, activateRange)
            .FZ_FIELD(E, activateOffset)
            .FZ_FIELD(E, rangeIsGlobalBounds)
            .FZ_FIELD(E, initialPause)
            .FZ_FIELD(E, gull)
            .FZ_FIELD(E, rate)
            .FZ_FIELD(E, dir)
            .FZ_FIELD(E, timer)
            .FZ_FIELD(E, creditsMode)
            .Op("SpawnGull", &E::SpawnGull);
    }
}
