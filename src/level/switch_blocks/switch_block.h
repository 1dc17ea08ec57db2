#pragma once
// Red and orange switch blocks: one colour is solid at a time, the other open. The scene's
// controller holds which; switch-block buttons flip it. A block near the camera follows with its
// transition clip: turning on it is solid from the `on` clip's EndTransition frame, turning off
// it stays solid until its `off` clip has ended.
#include <memory>

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AnimationClip;
class Animator;
class BoxCollider2D;
}  // namespace engine

class GameCamera;
class Player;

class SwitchBlockController : public engine::Component {
  public:
    // The first live controller; a destroyed scene's one is replaced by the next scene's.
    static inline engine::Ref<SwitchBlockController> Instance;
    bool redOn = false;

    SwitchBlockController() = default;
    SwitchBlockController(const SwitchBlockController&) = default;

    void Awake() override;
    void Switch(bool setWas);
    // The scene's live controller, or null with an error line naming `who`.
    static SwitchBlockController* Require(const engine::GameObject& who);
};

class SwitchBlock : public engine::Component {
  public:
    using Clip = std::shared_ptr<engine::AnimationClip>;

    bool red = false;
    bool turnedOn = false;
    Clip on, off;
    engine::Ref<SwitchBlockController> blockController;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::BoxCollider2D> triggerBox;
    engine::Ref<engine::BoxCollider2D> boxCollider2D;
    engine::Ref<GameCamera> cam;
    engine::Ref<Player> player;
    // A TurningOff wait is pending.
    bool turningOff = false;

    SwitchBlock() = default;
    SwitchBlock(const SwitchBlock&) = default;

    void Start() override;
    void Update() override;

    void Switch();
    bool InRange() const;
    // The wait for the `off` clip to stop; false once the solid collider is off.
    bool TurningOff();
    void EndTransition();

  private:
    bool Matched() const;
};
