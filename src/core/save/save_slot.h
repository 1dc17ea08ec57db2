#pragma once
// One save-slot button of the title screen: shows its slot's name and completion (or the
// empty caption); pressing it loads the slot, or starts a new game in an empty one, and enters
// the next scene. In erase mode (EraseSlot) a press asks for confirmation and erases the slot.
#include <memory>
#include <string>

#include "core/input/pointer_steps.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/time/routine.h"

namespace engine {
class AudioClip;
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

class EraseSlot;
class GameManager;
class InputManager;
class PlayerInputs;

class SaveSlot : public engine::Component, public PointerTarget {
  public:
    std::string key = "Game A";
    std::string emptykey = "Empty";
    engine::Ref<engine::GameObject> textDatabase;  // carries the LocalizedTextDatabase
    bool selected = false;
    int32_t slotNo = 0;
    bool emptySlot = true;
    std::string slotName = "Game A";
    std::string noDataName = "Empty";
    engine::Ref<engine::GameObject> slotText;     // carries the GameText of the name
    engine::Ref<engine::GameObject> slotPercent;  // carries the GameText of the percentage
    engine::Ref<engine::SpriteRenderer> chooser;
    engine::Ref<engine::SpriteRenderer> selectedBg;
    engine::Ref<engine::SpriteRenderer> selectedBgErase;
    std::shared_ptr<engine::AudioClip> hoverSound;
    std::shared_ptr<engine::AudioClip> loadSound;
    std::shared_ptr<engine::AudioClip> eraseSound;
    std::shared_ptr<engine::AudioClip> eraseSaveWarningSound;
    engine::Ref<engine::GameObject> whiteFlash;  // carries the WhiteFlash
    float progressPercent = 0;                   // whole percent
    bool noInterract = true;                     // input is ignored until the next release
    engine::Ref<GameManager> gm;
    PlayerInputs* playerInputs = nullptr;  // owned by the input manager
    engine::Ref<InputManager> im;
    engine::Ref<engine::BoxCollider2D> boxCollider2D;
    engine::Ref<EraseSlot> erase;
    bool inWarning = false;

    void OnEnable() override;
    void Start() override;
    void Update() override;

    // The D-pad steps the pointer onto the button while it is in view.
    bool PointerTargetReady() const override;
    engine::Vector2 PointerTargetPoint() const override;
    bool PointerTargetHas(engine::Vector2 pointer) const override;

    void SetUpSlot();
    bool SaveDataExists();
    void Select();
    void EraseSelect();
    void DeSelect();
    void NoInterract() { noInterract = true; }
    void EraseModeSelect();
    void NormalSelect();
    engine::Routine Warning();
    void EraseSave();
    void CancelErase();
    void LoadSlot();

    // The caption of a slot at `percent` whole percent: "45%".
    static std::string PercentText(float percent);

  private:
    bool CursorOn() const;
    std::string Text(const std::string& textKey) const;
    void Show(const engine::Ref<engine::GameObject>& gameText, const std::string& text) const;
    // Steps 1 and 2 of both selections; false when the button is not (or no longer) selected.
    bool KeepSelected(void (SaveSlot::*select)());
};
