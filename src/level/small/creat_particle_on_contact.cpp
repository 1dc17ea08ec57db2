/*
 * Counts one timer down on every stay callback from a matching body and, when it runs out, rearms
 * it and spawns a particle between the two objects.
 */
#include "level/small/creat_particle_on_contact.h"

#include "core/math/game_math.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/time/time.h"

using engine::Vector2;

void CreatParticleOnContact::OnTriggerStay2D(engine::Collider2D& col) {
    if (!continuous || !layerMask.Contains(col.gameObject().layer())) return;
    timer -= engine::Time::deltaTime;
    if (timer < 0) SpawnParticle(col);
}

void CreatParticleOnContact::SpawnParticle(engine::Collider2D& col) {
    timer = rate + Math::PlusOrMinus() * random;
    engine::GameObject* tmpl = particle.get();
    if (!tmpl) return;
    const Vector2 self(transform().position()), other(col.transform().position());
    // A ratio of 0 is this object and 1 the body; spawnOffset is added after the clamp, so it can
    // reach beyond both.
    const Vector2 at =
        self + (other - self) * engine::mathf::Clamp01(spawnPointRatio) + spawnOffset;
    engine::Instantiate(*tmpl, engine::Vector3(at.x, at.y, 0));
}
