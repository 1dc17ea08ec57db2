#pragma once
// On the screen-scale settings window: saves the settings when the window closes, and closes
// the window at once unless the console is in docked play.
#include "engine/object/component.h"
#include "engine/object/object.h"

class Button;
class GameManager;

class SaveGameOnDisable : public engine::Component {
  public:
    bool saveOnDisable = true;
    engine::Ref<GameManager> gm;
    engine::Ref<Button> button;  // the window's close button: as given, else the one on the object

    void Awake() override;
    void Update() override;
    void OnDisable() override;
};
