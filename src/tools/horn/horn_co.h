#pragma once
// The horn tool: the preview is the horn itself, following the cursor's sprite position. A
// click blows one blast there at once, and when the horn's blow clip ends one unit of stock is
// drawn. There is no placing rule: a blast can be blown anywhere.
#include <memory>

#include "engine/object/object.h"
#include "tools/placing/cursor_object.h"

namespace engine {
class Animator;
class AnimationClip;
}  // namespace engine

class HornCO : public CursorObject {
  public:
    engine::Ref<engine::GameObject> hornBlast;
    std::shared_ptr<engine::AnimationClip> normal, blast;
    bool blasting = false;
    engine::Ref<engine::Animator> anim;

    HornCO() = default;
    HornCO(const HornCO&) = default;

    void SubSetup() override;
    void CursorObjectUpdate() override;
    void MakeBlast();
    void End() override;

  private:
    engine::Vector2 AdjustedPos() const;
};
