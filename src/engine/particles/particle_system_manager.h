#pragma once
// Moves every enabled ParticleSystem on once a frame, in the animation phase (after the sprite
// animators), by scaled or real time as each system asks.
#include <vector>

#include "engine/scene/runtime.h"

namespace engine {

class ParticleSystem;

class ParticleSystemManager : public System {
  public:
    static ParticleSystemManager& Get();
    static ParticleSystemManager* Find();

    int order() const override { return static_cast<int>(SystemOrder::Particles); }
    void Animate() override;

    void Add(ParticleSystem* p);
    void Remove(ParticleSystem* p);

  private:
    std::vector<ParticleSystem*> systems_;
    std::vector<ParticleSystem*> simulating_;
};

}  // namespace engine
