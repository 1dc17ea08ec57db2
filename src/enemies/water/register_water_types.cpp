/*
 * Enters the water enemies in the type registry with their fields and, for the torpedo, a method
 * reachable by name. The fish and the eel take their sine settings from SineWave, a second base
 * that is not registered as a type, so a helper adds those fields to the fish's entry. The eel is
 * registered on top of EnemyFish rather than Enemy.
 */
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/type_registry.h"
#include "engine/particles/particle_system.h"
#include "enemies/water/water.h"

namespace {

// Names the SineWave members through E, the enemy that inherits them, so they count as fields of
// that enemy. B is deduced from the builder passed in, and the returned reference lets the caller
// chain further fields.
template <class E, class B>
B& SineFields(B& b) {
    return b.FZ_FIELD(E, initialOffset)
        .FZ_FIELD(E, animationSpeed)
        .FZ_FIELD(E, speed)
        .FZ_FIELD(E, vertical)
        .FZ_FIELD(E, amplitude)
        .FZ_FIELD(E, frequency)
        .FZ_FIELD(E, useUnscaledTime)
        .FZ_FIELD(E, sinTime)
        .FZ_FIELD(E, initial)
        .FZ_FIELD(E, lastVal)
        .FZ_FIELD(E, thisVal);
}

}  // namespace

void RegisterWaterTypes(engine::TypeRegistry& r) {
    {
        using E = EnemyFish;
        // Kept in a named variable because SineFields takes a non-const reference, which cannot
        // bind to a temporary.
        auto b = r.Register<E, Enemy>("EnemyFish");
        SineFields<E>(b).FZ_FIELD(E, addedActivateBuffer);
    }
    {
        using E = EnemyEel;
        // With EnemyFish as the base, only the eel's own fields are listed; the wave fields are
        // entered once, in the block above.
        r.Register<E, EnemyFish>("EnemyEel")
            .FZ_FIELD(E, electric)
            .FZ_FIELD(E, electricSound)
            .FZ_FIELD(E, electTime)
            .FZ_FIELD(E, nonElecTime)
            .FZ_FIELD(E, electricSoundSlot)
            .FZ_FIELD(E, playingElectricSound)
            .FZ_FIELD(E, noLight)
            .FZ_FIELD(E, lightLarge)
            .FZ_FIELD(E, lightAnimator)
            .FZ_FIELD(E, timer);
    }
    {
        using E = EnemyFlyingFish;
        // Field entries cover the leap's running state, such as cooldownTimer and desiredY, as
        // well as its settings.
        r.Register<E, Enemy>("EnemyFlyingFish")
            .FZ_FIELD(E, speed)
            .FZ_FIELD(E, bomb)
            .FZ_FIELD(E, xRange)
            .FZ_FIELD(E, jumpStrength)
            .FZ_FIELD(E, swim)
            .FZ_FIELD(E, preAttack)
            .FZ_FIELD(E, jumpUp)
            .FZ_FIELD(E, jumpDown)
            .FZ_FIELD(E, splashSound)
            .FZ_FIELD(E, waterSplash)
            .FZ_FIELD(E, jumped)
            .FZ_FIELD(E, cooldown)
            .FZ_FIELD(E, cooldownTimer)
            .FZ_FIELD(E, squishParticle)
            .FZ_FIELD(E, desiredY);
    }
    {
        using E = EnemyTorpedo;
        r.Register<E, Enemy>("EnemyTorpedo")
            .FZ_FIELD(E, maxSpeed)
            .FZ_FIELD(E, exlposion)
            .FZ_FIELD(E, hitPlayerExplosion)
            .FZ_FIELD(E, dir)
            .FZ_FIELD(E, speedIncrease)
            .FZ_FIELD(E, bubbleParticle)
            .FZ_FIELD(E, launchSound)
            .FZ_FIELD(E, explodeSnd)
            .FZ_FIELD(E, shaking)
            .FZ_FIELD(E, shakeTime)
            .FZ_FIELD(E, shakeDirT)
            .FZ_FIELD(E, launchSndPlayed)
            .Op("Explode", &E::Explode);
    }
}
