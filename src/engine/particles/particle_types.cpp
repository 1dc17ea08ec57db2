#include "engine/particles/particle_types.h"

#include "engine/object/type_registry.h"
#include "engine/particles/particle_system.h"
#include "engine/render/render_types.h"
#include "engine/render/texture.h"

namespace engine {

void RegisterParticleTypes() {
    RegisterRenderTypes();
    TypeRegistry& r = TypeRegistry::Get();
    if (r.Find("ParticleSystem")) return;
    r.Register<ParticleSystem, RenderComponent>("ParticleSystem")
        .Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("gravityModifier", &ParticleSystem::gravityModifier)
        .Field("simulateInWorldSpace", &ParticleSystem::simulateInWorldSpace)
        .Field("useUnscaledTime", &ParticleSystem::useUnscaledTime)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("useAutoRandomSeed", &ParticleSystem::useAutoRandomSeed)
        .Field("randomSeed", &ParticleSystem::randomSeed)
        .Field("texture", &ParticleSystem::texture)
        .Field("emission", &ParticleSystem::emission)
        .Field("shape", &ParticleSystem::shape)
        .Field("velocityOverLifetime", &ParticleSystem::velocityOverLifetime)
        .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
        .Field("textureSheetAnimation", &ParticleSystem::textureSheetAnimation)
        .Op("Play", &ParticleSystem::Play)
        .Op("Pause", &ParticleSystem::Pause)
        .Op("Clear", &ParticleSystem::Clear)
        .Op("Emit", &ParticleSystem::Emit)
        .OpRaw("Stop", OpArgKind::None, [](ParticleSystem& p, const OpArg&) { p.Stop(); });
}

}  // namespace engine
