#pragma once
// The title screen's erase button: a press turns erase mode on (the slot buttons then ask before
// erasing), a second press turns it off again.
#include <memory>

#include "core/input/pointer_steps.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AudioClip;
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

class GameManager;
class InputManager;
class PlayerInputs;

class EraseSlot : public engine::Component, public PointerTarget {
  public:
    static inline engine::Ref<EraseSlot> Instance;

    bool selected = false;
    bool eraseMode = false;
    engine::Ref<engine::SpriteRenderer> chooser;
    engine::Ref<engine::SpriteRenderer> selectedBg;
    engine::Ref<engine::SpriteRenderer> selectedBgEraseMode;
    std::shared_ptr<engine::AudioClip> hoverSound;
    std::shared_ptr<engine::AudioClip> exitEraseModeSound;
    std::shared_ptr<engine::AudioClip> enterEraseModeSound;
    bool noInterract = true;  // input is ignored until the next release
    engine::Ref<GameManager> gm;
    PlayerInputs* playerInputs = nullptr;  // owned by the input manager
    engine::Ref<InputManager> im;
    engine::Ref<engine::BoxCollider2D> boxCollider2D;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    // The D-pad steps the pointer onto the button while it is in view.
    bool PointerTargetReady() const override;
    engine::Vector2 PointerTargetPoint() const override;
    bool PointerTargetHas(engine::Vector2 pointer) const override;

    void Select();
    void DeSelect();
    void NoInterract() { noInterract = true; }
    void EnterEraseMode();
    void ExitEraseMode();

  private:
    bool CursorOn() const;
};
