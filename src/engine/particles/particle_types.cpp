/*
 * Puts ParticleSystem into the type registry under its name, with its public settings as fields
 * and its playback calls as operations. The render types go in first because ParticleSystem is
 * registered as derived from RenderComponent. What playing has made so far, such as the particles
 * and the time, is not among the fields.
 */
#include "engine/particles/particle_types.h"

#include "engine/object/type_registry.h"
#include "engine/particles/particle_system.h"
#include "engine/render/render_types.h"
#include "engine/render/texture.h"

namespace engine {

void RegisterParticleTypes() {
    RegisterRenderTypes();
    TypeRegistry& r = TypeRegistry::Get();
    // Ends a repeated call before the same name is registered twice.
    if (r.Find("ParticleSystem")) return;
    // Stop goes through a lambda because a member pointer does not carry the default argument;
    // here `clear` stays false.
    r.Register<ParticleSystem, RenderComponent>("ParticleSystem")
        .FZ_FIELD(ParticleSystem, duration)
        .FZ_FIELD(ParticleSystem, looping)
        .FZ_FIELD(ParticleSystem, playOnAwake)
        .FZ_FIELD(ParticleSystem, startLifetime)
        .FZ_FIELD(ParticleSystem, startSpeed)
        .FZ_FIELD(ParticleSystem, startSize)
        .FZ_FIELD(ParticleSystem, startColor)
        .FZ_FIELD(ParticleSystem, gravityModifier)
        .FZ_FIELD(ParticleSystem, simulateInWorldSpace)
        .FZ_FIELD(ParticleSystem, useUnscaledTime)
        .FZ_FIELD(ParticleSystem, maxParticles)
        .FZ_FIELD(ParticleSystem, useAutoRandomSeed)
        .FZ_FIELD(ParticleSystem, randomSeed)
        .FZ_FIELD(ParticleSystem, texture)
        .FZ_FIELD(ParticleSystem, emission)
        .FZ_FIELD(ParticleSystem, shape)
        .FZ_FIELD(ParticleSystem, velocityOverLifetime)
        .FZ_FIELD(ParticleSystem, colorOverLifetime)
        .FZ_FIELD(ParticleSystem, textureSheetAnimation)
        .Op("Play", &ParticleSystem::Play)
        .Op("Pause", &ParticleSystem::Pause)
        .Op("Clear", &ParticleSystem::Clear)
        .Op("Emit", &ParticleSystem::Emit)
        .OpRaw("Stop", OpArgKind::None, [](ParticleSystem& p, const OpArg&) { p.Stop(); });
}

}  // namespace engine
