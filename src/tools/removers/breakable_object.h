#pragma once
// Marks an object that the hammer, explosions and boss sequences may break, and breaks it: the
// object's break particles, drawn in its break material, and then its destruction.
#include <memory>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

class BreakableObject : public engine::Component {
  public:
    bool breakable = true;
    std::shared_ptr<engine::Material> breakMaterial;
    engine::Ref<engine::GameObject> breakParticle;

    BreakableObject() = default;
    BreakableObject(const BreakableObject&) = default;

    // Nothing while `breakable` is cleared.
    void Break();
};

// A copy of `particle` at `at`, unrotated, whose particle renderer and first child's particle
// renderer draw with `material`; null without a template.
engine::GameObject* SpawnBreakParticles(engine::GameObject* particle, engine::Vector3 at,
                                        const std::shared_ptr<engine::Material>& material);
