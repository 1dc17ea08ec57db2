#pragma once
// Registers ParticleSystem with the type registry. Safe to call more than once.
namespace engine {

void RegisterParticleTypes();

}  // namespace engine
