#pragma once
// The two tools that take things away instead of placing them. Neither snaps to the grid: the
// preview follows the cursor, and its collider copy shrinks to a 0.1 x 0.1 probe so that only
// what lies under the cursor's point counts. Each removal uses one unit of stock.
#include <memory>

#include "engine/math/vector.h"
#include "engine/object/object.h"
#include "tools/placing/cursor_object.h"

namespace engine {
class AnimationClip;
class Animator;
class Material;
class SpriteRenderer;
}  // namespace engine

// Removes the placed tool object under the cursor with a click, tap or button press.
class EraserCO : public CursorObject {
  public:
    engine::Ref<engine::GameObject> target;

    void CursorObjectUpdate() override;

  private:
    // Chooses the target; always true.
    bool CanBePlaced();
};

// Breaks the breakable object under the cursor: the hammer is drawn in place of the cursor, the
// object it would break is tinted, and a click swings it in real time; when the swing ends the
// object breaks. A swing under way survives a change of tool (the fields are the template's).
class HammerCO : public CursorObject {
  public:
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::SpriteRenderer> targetSr;
    engine::Color targetDestroyColor{1, 0, 0, 1};
    engine::Color targetDefaultColor;
    std::shared_ptr<engine::AnimationClip> normal;
    std::shared_ptr<engine::AnimationClip> hammer;
    engine::Ref<engine::GameObject> breakParticle;
    std::shared_ptr<engine::Material> mat;
    bool breaking = false;
    engine::Ref<engine::Animator> anim;

    void SubSetup() override;
    void CursorObjectUpdate() override;
    void End() override;

    void SpawnBreakParticles(engine::Vector2 position);
    void ResetBreakableObjectColor();

  private:
    // Chooses and tints the target; always true.
    bool CanBePlaced();
    bool Swinging() const;
    void Blow();
};

// The preview's collider copy as the removers' point probe.
void ShrinkToProbe(CursorObject& tool);
