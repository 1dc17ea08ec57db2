/*
 * Keeps the enabled animators in a list and advances them in that order on each Animate. Animators
 * add themselves in OnEnable and leave in OnDisable or their destructor. The list holds plain
 * pointers, so leaving it in time matters.
 */
#include "engine/anim/animation_system.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/time/time.h"

namespace engine {

AnimationSystem& AnimationSystem::Get() {
    return Runtime::Current().GetSystem<AnimationSystem>();
}

AnimationSystem* AnimationSystem::Find() {
    Runtime* rt = Runtime::CurrentOrNull();
    return rt ? rt->FindSystem<AnimationSystem>() : nullptr;
}

void AnimationSystem::Add(Animator* a) {
    if (std::find(animators_.begin(), animators_.end(), a) == animators_.end())
        animators_.push_back(a);
}

void AnimationSystem::Remove(Animator* a) {
    std::erase(animators_, a);
}

void AnimationSystem::Animate() {
    // By handle: events may enable, disable or destroy animators.
    std::vector<Ref<Animator>>& now = advancing_;
    // The pass runs over a copy, so an animator enabled by an event first advances in the next
    // pass.
    for (Animator* a : animators_) now.emplace_back(a);
    for (Ref<Animator>& a : now) {
        if (!a || !a->isActiveAndEnabled() || a->destroyRequested()) continue;
        a->Advance(a->unscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
    }
    now.clear();
}

}  // namespace engine
