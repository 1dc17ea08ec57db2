#pragma once
// The base of every menu entry: an object with a box collider, a highlight (MenuSelection) and
// GameText labels as children. The entry is selected while the pointer is inside its box and is
// activated in a later frame by the press or, by default, the release of the click, the right
// trigger, the A button or the pointer finger; the back button may activate it too. The
// keyboard stands in for the pad: Space or Return confirms and Escape backs out, on the press.
// Everything runs on real time, so menus work while the game is paused.
#include <memory>
#include <string>

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AudioClip;
class BoxCollider2D;
}  // namespace engine

class GameManager;
class InputManager;
class LocalizedTextDatabase;
class MenuSelection;
class PlayerInputs;

class MenuItem : public engine::Component {
  public:
    std::string key;
    engine::Ref<LocalizedTextDatabase> textDatabase;
    std::string _localizedText;
    bool selected = false;
    bool onRelease = true;
    std::shared_ptr<engine::AudioClip> hover;
    std::shared_ptr<engine::AudioClip> click;
    PlayerInputs* playerInputs = nullptr;  // owned by the input manager, which outlives menus
    engine::Ref<InputManager> im;
    engine::Ref<GameManager> gm;
    engine::Ref<engine::BoxCollider2D> boxCollider2D;
    engine::Ref<MenuSelection> selection;
    bool selectionTextBuilt = false;
    bool backOutButton = false;
    float backoutCooldown = 0.15f;
    bool languageSelectScreen = false;
    float lanSelctTimer = 0;

    void OnEnable() override;
    // The start-up step: subclasses that show a value run this first.
    void Start() override;
    // The frame step: the hover-and-click step, outside scene transitions.
    void Update() override;

    virtual void Select();
    virtual void DeSelect();
    virtual void ClickItem() { DeSelect(); }

    void GetText();
    void NormalSelect();

  protected:
    // The pointer's sprite position lies inside the entry's box.
    bool HitTest() const;
    bool ActivatedThisFrame() const;
    bool BackedOutThisFrame() const;
    void PlayClick();

  private:
    // The back button went down while this entry was taking input: a release counts only then,
    // so the key that opened the menu (Escape pauses) does not close it when let go.
    bool backPressSeen_ = false;
    bool takingInput_ = false;
};
