#pragma once
// The scissors snip what lies under the pointer: a vine cell or a built bridge. The target is
// tinted while hovered; a press (on a touch screen: a resting finger for a vine, a lifted one
// for a bridge) plays the snip, after which the vine cell goes or the bridge is dismantled,
// using one unit of stock.
#include <memory>

#include "engine/math/vector.h"
#include "engine/object/object.h"
#include "tools/cutting/cut_targets.h"
#include "tools/placing/cursor_object.h"

namespace engine {
class AnimationClip;
class Animator;
class AudioClip;
class GameObject;
class SpriteRenderer;
}  // namespace engine

class BridgeCO;

class ScissorsCO : public CursorObject {
  public:
    using Clip = std::shared_ptr<engine::AnimationClip>;
    using Sound = std::shared_ptr<engine::AudioClip>;

    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::SpriteRenderer> targetSr;
    engine::Color targetDestroyColor{1, 0, 0, 1};
    engine::Color targetDefaultColor = engine::Color::white();
    Clip normal, cut, wide;
    Sound cutBridgeSound, snipSound;
    engine::Ref<BridgeCO> bridge;
    engine::Ref<VineLink> vine;
    bool cutting = false;
    engine::Ref<engine::Animator> anim;

    void SubSetup() override;
    void CursorObjectUpdate() override;
    void End() override;

    void CheckCuttableObject();
    void ResetBreakableObjectColor();

  private:
    bool SnipPressed() const;
    // The snip clip has ended: the cut itself, and whether it took effect.
    bool Snip();
};
