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
    r.Register<T, RaycastController>("Trigger")
        .Field("triggerTag", &T::triggerTag)
        .Field("triggered", &T::triggered)
        .Field("triggerFrames", &T::triggerFrames)
        .Field("requireCollideUp", &T::requireCollideUp)
        .Field("requireCollideDown", &T::requireCollideDown)
        .Field("requireCollideLeft", &T::requireCollideLeft)
        .Field("requireCollideRight", &T::requireCollideRight)
        .Field("rayLength", &T::rayLength)
        .Field("active", &T::active);

    using S = Spring;
    r.Register<S>("Spring")
        .Field("springReady", &S::springReady)
        .Field("springStandOn", &S::springStandOn)
        .Field("spring", &S::spring)
        .Field("springSound", &S::springSound)
        .Field("springForce", &S::springForce)
        .Field("springXForce", &S::springXForce)
        .Field("springTrigger", &S::springTrigger)
        .Field("springEnemyTrigger", &S::springEnemyTrigger);

    using B = BouncyShroom;
    r.Register<B>("BouncyShroom")
        .Field("verticalBounce", &B::verticalBounce)
        .Field("horizontalBounce", &B::horizontalBounce)
        .Field("bounce", &B::bounce)
        .Field("bounceSound", &B::bounceSound);

    using P = Spore;
    r.Register<P>("Spore")
        .Field("idleAnim", &P::idleAnim)
        .Field("floatAnim", &P::floatAnim)
        .Field("collideAnim", &P::collideAnim)
        .Field("explodeSpore", &P::explodeSpore)
        .Field("floatSound", &P::floatSound)
        .Field("collideSound", &P::collideSound)
        .Field("xSpeed", &P::xSpeed)
        .Field("minY", &P::minY)
        .Field("maxY", &P::maxY)
        .Field("floatTimer", &P::floatTimer)
        .Field("floatTime", &P::floatTime)
        .Field("explodeParticles", &P::explodeParticles)
        .Field("activated", &P::activated)
        .Field("activateRange", &P::activateRange)
        .Field("velocity", &P::velocity)
        .Field("gravityMultiplier", &P::gravityMultiplier)
        .Field("floatStrength", &P::floatStrength)
        .Field("addedXBounce", &P::addedXBounce)
        .Field("randomness", &P::randomness)
        .Field("popping", &P::popping)
        .Field("triggeredTimer", &P::triggeredTimer)
        .Field("playerFrozen", &P::playerFrozen)
        .Field("noDamageExplode", &P::noDamageExplode)
        .Op("ForceFloat", &P::ForceFloat)
        .Op("HornSporeExplode", &P::HornSporeExplode)
        .Op("Explode", &P::Explode)
        .Op("FloatVelocity", &P::FloatVelocity)
        .Op("FreezePlayer", &P::FreezePlayer)
        .Op("BouncePlayer", &P::BouncePlayer);
}
