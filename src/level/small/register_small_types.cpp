/*
 * Enters four small components in the type registry under the names level data uses, with the
 * fields that data may set. Only the ball also gets a method callable by name.
 */
#include "level/small/register_small_types.h"

#include "engine/object/type_registry.h"
#include "level/small/creat_particle_on_contact.h"
#include "level/small/enemy_collide_particle.h"
#include "level/small/face_moving_dir.h"
#include "level/small/pachinko_ball.h"

void RegisterSmallTypes(engine::TypeRegistry& r) {
    using E = EnemyCollideParticle;
    r.Register<E>("EnemyCollideParticle").FZ_FIELD(E, particle).FZ_FIELD(E, collideTag);

    using C = CreatParticleOnContact;
    r.Register<C>("CreatParticleOnContact")
        .FZ_FIELD(C, particle)
        .FZ_FIELD(C, layerMask)
        .FZ_FIELD(C, continuous)
        .FZ_FIELD(C, rate)
        .FZ_FIELD(C, random)
        .FZ_FIELD(C, spawnPointRatio)
        .FZ_FIELD(C, spawnOffset)
        .FZ_FIELD(C, timer);

    // Registered without fields, so level data can't set pos or sr.
    r.Register<FaceMovingDir>("FaceMovingDir");

    using P = PachinkoBall;
    // rb and cameraMan are left out because the ball finds both itself while running.
    r.Register<P>("PachinkoBall")
        .FZ_FIELD(P, restPos)
        .FZ_FIELD(P, restTime)
        .FZ_FIELD(P, initialVelocity)
        .FZ_FIELD(P, timer)
        .Op("ResetBall", &P::ResetBall);
}
