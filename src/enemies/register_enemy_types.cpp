#include "enemies/register_enemy_types.h"

#include "core/movers/sin_x.h"
#include "enemies/enemy.h"
#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/type_registry.h"
#include "player/hero/player.h"

namespace {

void RegisterEnemy(engine::TypeRegistry& r) {
    using E = Enemy;
    r.Register<E, Controller2D>("Enemy")
        .Field("useGravity", &E::useGravity)
        .Field("collideWithEnemies", &E::collideWithEnemies)
        .Field("hurtsPlayer", &E::hurtsPlayer)
        .Field("velocity", &E::velocity)
        .Field("facing", &E::facing)
        .Field("state", &E::state)
        .Field("defaultClip", &E::defaultClip)
        .Field("squishClip", &E::squishClip)
        .Field("frozenClip", &E::frozenClip)
        .Field("freezeWithWater", &E::freezeWithWater)
        .Field("freezeParticle", &E::freezeParticle)
        .Field("freezeSound", &E::freezeSound)
        .Field("frozenTimer", &E::frozenTimer)
        .Field("frozenTimerStarted", &E::frozenTimerStarted)
        .Field("freezeTime", &E::freezeTime)
        .Field("shakeDir", &E::shakeDir)
        .Field("squishable", &E::squishable)
        .Field("snapFrozenSize", &E::snapFrozenSize)
        .Field("doesNotHurtPlayer", &E::doesNotHurtPlayer)
        .Field("squishParticleOffset", &E::squishParticleOffset)
        .Field("squishTriggeredOnTouch", &E::squishTriggeredOnTouch)
        .Field("originalLayer", &E::originalLayer)
        .Field("squishSound", &E::squishSound)
        .Field("activeImmediatly", &E::activeImmediatly)
        .Field("activateRange", &E::activateRange)
        .Field("activateOffset", &E::activateOffset)
        .Field("rangeIsGlobalBounds", &E::rangeIsGlobalBounds)
        .Field("activated", &E::activated)
        .Field("activateDebug", &E::activateDebug)
        .Field("activateSound", &E::activateSound)
        .Field("smashedIntoParticle", &E::smashedIntoParticle)
        .Field("hitParticle", &E::hitParticle)
        .Field("stunTimer", &E::stunTimer)
        .Field("stunShake", &E::stunShake)
        .Field("finalDeathParticle", &E::finalDeathParticle)
        .Field("shrinkColliderBy", &E::shrinkColliderBy)
        .Field("gravity", &E::gravity)
        .Field("dead", &E::dead)
        .Field("frozen", &E::frozen)
        .Field("addedActivationBounds", &E::addedActivationBounds)
        .Field("addedJumpOnVelocity", &E::addedJumpOnVelocity)
        .Field("addedJumpOnXVelocity", &E::addedJumpOnXVelocity)
        // Named operations for clip events and scene scripts.
        .Op("KillEnemy", &E::KillEnemy)
        .Op("Stun", &E::Stun)
        .Op("Unfreze", &E::Unfreze)
        .Op("FlipFacing", &E::FlipFacing)
        .Op("FacePlayer", &E::FacePlayer)
        .Op("FaceMovementDir", &E::FaceMovementDir);
}

}  // namespace

void RegisterEnemyTypes() {
    RegisterPlayerTypes();
    RegisterEnemy(engine::TypeRegistry::Get());
}
