#pragma once

namespace engine {

// Registers the physics components and their fields with the type registry, so scenes and
// templates can author them. Safe to call more than once.
void RegisterPhysicsTypes();

}  // namespace engine
