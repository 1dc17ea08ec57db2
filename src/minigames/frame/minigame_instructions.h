#pragma once
// The instructions panel of a minigame scene: the text of its key, preferring the key's
// "_touch" text in every input mode, written once before its first frame. It starts hidden;
// once shown, a release of the click, the right trigger, the A button or the pointer finger
// after its cool-down hides it and brings the start menu back.
#include <string>

#include "engine/object/component.h"
#include "engine/object/object.h"

class CutsceneText;
class InputManager;
class LocalizedTextDatabase;
class MinigameMenu;
class PlayerInputs;

class MinigameInstructions : public engine::Component {
  public:
    engine::Ref<LocalizedTextDatabase> localizedTextDatabase;
    std::string key = "GameInstructionsA";
    engine::Ref<CutsceneText> instructionsText;
    bool hidden = false;
    float noClickTimer = 0;
    float noClickTime = 0.15f;
    PlayerInputs* playerInputs = nullptr;  // owned by the input manager, which outlives scenes
    engine::Ref<InputManager> im;
    engine::Ref<MinigameMenu> mgm;

    void Start() override;
    void Update() override;

    void Show();
    void Hide();
    // The text shown for `key`: its "_touch" text, else its own, else nothing.
    static std::string InstructionText(const LocalizedTextDatabase& db, const std::string& key);
};

// A release of the click, the right trigger, the A button or the pointer finger this frame: what
// dismisses the minigame panels.
bool MinigamePanelReleased(InputManager* im, const PlayerInputs* inputs);
