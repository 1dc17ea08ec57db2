#pragma once
// The answer holder and the answer buttons of the dialog windows ("ExitDialogWindow",
// "ResetLevelWarning", "EraseSaveWarning", "GetStuckDialouge", "TempEasyModeDialouge"). A
// yes/no button sets the holder's answer and closes the window's message box; the exit
// buttons quit or close; the popup buttons close a notice or answer the easy-mode offer. They
// are sprite buttons: the mouse, a finger and the pad's pointer all answer them, and each stays
// hidden and inert for `waitToAppear` seconds of real time after its window opens.
#include <memory>

#include "core/cursor/button.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AudioClip;
class Sprite;
}  // namespace engine

class GameManager;
class GameMessage;

class Warning : public engine::Component {
  public:
    // The holder of the open dialog; a destroyed or answered one counts as none.
    static inline engine::Ref<Warning> Instance;
    bool yes = false;
    bool no = false;

    void Awake() override { Singleton(); }
    void OnDestroy() override;
    void Singleton();
    void Die();
    // Records the answer. Answering closes the window in the same frame, so the holder leaves it
    // (inactive, out of the window) and stays readable through the callers' references until
    // the next dialog's holder arrives or the scene ends.
    void Answer(bool accept);

  private:
    static inline engine::Ref<Warning> answered_;
};

class WarningYesNoButton : public Button {
  public:
    bool acceptButton = false;
    engine::Ref<GameMessage> message;
    std::shared_ptr<engine::AudioClip> sound;
    float waitToAppear = 0;  // real seconds the button stays hidden and inert
    float timer = 0;
    bool hidden = false;
    engine::Ref<Warning> warning;

    void Start() override;
    void Update() override;
    void ButtonActivate() override;
};

// The quit question: yes quits the game, no closes the window; neither sets an answer.
class ExitYesNoButton : public WarningYesNoButton {
  public:
    void Start() override;
    void ButtonActivate() override;
    void Exit();
};

// Closes a notice window.
class ClosePopupDialouge : public Button {
  public:
    engine::Ref<GameMessage> message;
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

// Answers the offer of a temporary easy mode with `activate`.
class EnableSecondChanceButton : public ClosePopupDialouge {
  public:
    bool activate = false;
    void ButtonActivate() override;
};
