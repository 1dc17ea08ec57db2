#pragma once
// Advances every enabled Animator once a frame, in the animation phase (after routines,
// before LateUpdate), in the order they were enabled.
#include <vector>

#include "engine/object/object.h"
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
    std::vector<Ref<Animator>> advancing_;  // this frame's pass, kept for its storage
};

}  // namespace engine
