/*
 * Holds one list of ParticleSystem pointers per runtime, without duplicates, and Animate runs each
 * listed, enabled system once on the time it asks for.
 */
#include "engine/particles/particle_system_manager.h"

#include <algorithm>

#include "engine/particles/particle_system.h"
#include "engine/time/time.h"

namespace engine {

ParticleSystemManager& ParticleSystemManager::Get() {
    return Runtime::Current().GetSystem<ParticleSystemManager>();
}

// Gives null when no runtime is current, so the caller must check the result.
ParticleSystemManager* ParticleSystemManager::Find() {
    Runtime* rt = Runtime::CurrentOrNull();
    return rt ? rt->FindSystem<ParticleSystemManager>() : nullptr;
}

void ParticleSystemManager::Add(ParticleSystem* p) {
    if (std::find(systems_.begin(), systems_.end(), p) == systems_.end()) systems_.push_back(p);
}

void ParticleSystemManager::Remove(ParticleSystem* p) {
    std::erase(systems_, p);
}

void ParticleSystemManager::Animate() {
    // A copy: a system may start or end others. Kept for its storage.
    simulating_ = systems_;
    // Membership is tested before the pointer is used, since an earlier Simulate may have removed
    // the system and even destroyed it.
    for (ParticleSystem* p : simulating_)
        if (std::find(systems_.begin(), systems_.end(), p) != systems_.end() &&
            p->isActiveAndEnabled())
            p->Simulate(p->useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
}

}  // namespace engine
