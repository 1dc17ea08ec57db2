#pragma once
// Advances every enabled Animator once a frame, in the animation phase (after routines,
// before LateUpdate), in the order they were enabled.
#include <vector>

#include "engine/scene/runtime.h"

namespace engine {

class Animator;

class AnimationSystem : public System {
  public:
    static AnimationSystem& Get();
    static AnimationSystem* Find();

    void Animate() override;

    void Add(Animator* a);
    void Remove(Animator* a);
    int count() const { return static_cast<int>(animators_.size()); }

  private:
    std::vector<Animator*> animators_;
};

}  // namespace engine
