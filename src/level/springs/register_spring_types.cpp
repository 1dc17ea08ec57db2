/*
 * Tells the type registry how to build the contact sensor, the spring, the mushroom and the spore
 * from level data. Each entry lists the fields data may set; references and values the components
 * work out for themselves at run time are left out. The spore also exposes methods by name.
 */
#include "level/springs/register_spring_types.h"

#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/type_registry.h"
#include "level/springs/bouncy_shroom.h"
#include "level/springs/spore.h"
#include "level/springs/spring.h"
#include "level/springs/trigger.h"

void RegisterSpringTypes(engine::TypeRegistry& r) {
    using T = Trigger;
    // Names RaycastController, the class Trigger derives from, as its base type.
    r.Register<T, RaycastController>("Trigger")
        .FZ_FIELD(T, triggerTag)
        .FZ_FIELD(T, triggered)
        .FZ_FIELD(T, triggerFrames)
        .FZ_FIELD(T, requireCollideUp)
        .FZ_FIELD(T, requireCollideDown)
        .FZ_FIELD(T, requireCollideLeft)
        .FZ_FIELD(T, requireCollideRight)
        .FZ_FIELD(T, rayLength)
        .FZ_FIELD(T, active);

    using S = Spring;
    // The two sensors are set from data because Spring never looks them up; anim, player and enemy
    // it fills in itself.
    r.Register<S>("Spring")
        .FZ_FIELD(S, springReady)
        .FZ_FIELD(S, springStandOn)
        .FZ_FIELD(S, spring)
        .FZ_FIELD(S, springSound)
        .FZ_FIELD(S, springForce)
        .FZ_FIELD(S, springXForce)
        .FZ_FIELD(S, springTrigger)
        .FZ_FIELD(S, springEnemyTrigger);

    using B = BouncyShroom;
    r.Register<B>("BouncyShroom")
        .FZ_FIELD(B, verticalBounce)
        .FZ_FIELD(B, horizontalBounce)
        .FZ_FIELD(B, bounce)
        .FZ_FIELD(B, bounceSound);

    using P = Spore;
    // Running state such as popping and triggeredTimer is registered beside the tuning values, so
    // a spore can be loaded partway through its behaviour. gravity isn't, since Start derives it
    // from the hero's. The named operations are the methods that the horn blast and the clips'
    // frame events call.
    r.Register<P>("Spore")
        .FZ_FIELD(P, idleAnim)
        .FZ_FIELD(P, floatAnim)
        .FZ_FIELD(P, collideAnim)
        .FZ_FIELD(P, explodeSpore)
        .FZ_FIELD(P, floatSound)
        .FZ_FIELD(P, collideSound)
        .FZ_FIELD(P, xSpeed)
        .FZ_FIELD(P, minY)
        .FZ_FIELD(P, maxY)
        .FZ_FIELD(P, floatTimer)
        .FZ_FIELD(P, floatTime)
        .FZ_FIELD(P, explodeParticles)
        .FZ_FIELD(P, activated)
        .FZ_FIELD(P, activateRange)
        .FZ_FIELD(P, velocity)
        .FZ_FIELD(P, gravityMultiplier)
        .FZ_FIELD(P, floatStrength)
        .FZ_FIELD(P, addedXBounce)
        .FZ_FIELD(P, randomness)
        .FZ_FIELD(P, popping)
        .FZ_FIELD(P, triggeredTimer)
        .FZ_FIELD(P, playerFrozen)
        .FZ_FIELD(P, noDamageExplode)
        .Op("ForceFloat", &P::ForceFloat)
        .Op("HornSporeExplode", &P::HornSporeExplode)
        .Op("Explode", &P::Explode)
        .Op("FloatVelocity", &P::FloatVelocity)
        .Op("FreezePlayer", &P::FreezePlayer)
        .Op("BouncePlayer", &P::BouncePlayer);
}
