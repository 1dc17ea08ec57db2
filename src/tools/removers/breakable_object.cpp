/*
 * Breaks an object in two steps, particles first and destruction second; the particle step is a
 * free function, which the hammer also calls with its own template.
 */
#include "tools/removers/breakable_object.h"

#include "engine/object/world.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"

namespace {

void GiveMaterial(engine::GameObject& go, const std::shared_ptr<engine::Material>& material) {
    if (auto* ps = go.GetComponent<engine::ParticleSystem>()) ps->SetSharedMaterial(material);
}

}  // namespace

engine::GameObject* SpawnBreakParticles(engine::GameObject* particle, engine::Vector3 at,
                                        const std::shared_ptr<engine::Material>& material) {
    if (!particle) return nullptr;
    engine::GameObject* copy = engine::Instantiate(*particle, at, engine::Quaternion::identity());
    GiveMaterial(*copy, material);
    // A template may have no child; children after the first keep the template's material.
    if (engine::Transform* child = copy->transform().GetChild(0))
        GiveMaterial(child->gameObject(), material);
    return copy;
}

void BreakableObject::Break() {
    if (!breakable) return;
    // The particles are a separate object, so they outlive the one destroyed next.
    SpawnBreakParticles(breakParticle.get(), transform().position(), breakMaterial);
    engine::Destroy(&gameObject());
}
