#pragma once
// The answer holder and the answer buttons of the dialog windows ("EraseSaveWarning",
// "GetStuckDialouge", "TempEasyModeDialouge"): a yes/no button sets the holder's answer, the
// easy-mode buttons set GameManager.tempEasyMode; both close the window's message box. They are
// sprite buttons, so the mouse, a finger and the gamepad's cursor all answer them.
#include <memory>

#include "core/cursor/button.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AudioClip;
class Sprite;
}  // namespace engine

class GameManager;

class Warning : public engine::Component {
  public:
    // The holder of the open dialog; a destroyed one counts as none.
    static inline engine::Ref<Warning> Instance;
    bool yes = false;
    bool no = false;

    void Awake() override { Singleton(); }
    void OnDestroy() override;
    void Singleton();
    void Die();
};

class WarningYesNoButton : public Button {
  public:
    bool acceptButton = false;
    engine::Ref<engine::Component> message;  // the window's message box (a LevelMessage)
    std::shared_ptr<engine::AudioClip> sound;
    float waitToAppear = 0;  // real seconds the button stays hidden and inert
    float timer = 0;
    bool hidden = false;
    engine::Ref<Warning> warning;

    void Start() override;
    void Update() override;
    void ButtonActivate() override;
};

class EnableSecondChanceButton : public Button {
  public:
    bool activate = false;  // the temporary easy mode this answer gives
    engine::Ref<engine::Component> message;
    std::shared_ptr<engine::AudioClip> sound;
    std::shared_ptr<engine::Sprite> mouseOverSprite;
    std::shared_ptr<engine::AudioClip> mouseOverSound;
    float waitToAppear = 2;
    float timer = 0;
    engine::Ref<GameManager> gm;

    void Start() override;
    void Update() override;
    void MouseOver() override;
    void MouseOut() override;
    void ButtonActivate() override;
};
