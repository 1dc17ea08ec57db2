#pragma once
// Reads the stored preferences into the game manager when the first scene starts, forces the
// settings that every start begins with, makes the player tag on a first start, and leaves the
// language-selection scene when a language was chosen before.
#include <string>

#include "engine/object/component.h"
#include "engine/object/object.h"

class GameManager;

class SetInitialSettings : public engine::Component {
  public:
    bool languageScreen = false;
    bool inactive = false;
    bool debugLanguage = false;
    engine::Ref<GameManager> gm;
    // Sender of the report posted when a new player tag is made.
    std::string startReportSender = "start-report@fuzzle.invalid";

    void Awake() override;
};
