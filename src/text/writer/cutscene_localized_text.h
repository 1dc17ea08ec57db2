#pragma once
// Fills the CutsceneText on its object from a text file, with the key of the current input
// mode (plain, mouse or touch).
#include <string>

#include "engine/object/component.h"
#include "engine/object/object.h"

class CutsceneText;
class GameManager;

class CutsceneLocalizedText : public engine::Component {
  public:
    std::string textFile;
    std::string textKey;
    std::string keyForMouseControls;
    std::string keyForTouchControls;
    std::string key;
    engine::Ref<CutsceneText> cutsceneText;
    engine::Ref<GameManager> gm;

    void Awake() override;
    // Chooses `key` for the input mode and sets the writer's text to its record.
    void Localize();
};
