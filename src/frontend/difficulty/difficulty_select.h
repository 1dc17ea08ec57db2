#pragma once
// The difficulty window: two option buttons that behave as a radio pair (each writes the easy
// mode and the freeze time at once), a typewriter description of the chosen one, and a confirm
// button that shows after `waitToAppear` seconds of real time and closes the window.
#include <memory>
#include <string>

#include "core/cursor/button.h"
#include "engine/math/vector.h"

namespace engine {
class Sprite;
}

class CutsceneText;
class DiffucltySelectFinalize;
class GameMessage;

class DiffucltySelectToggle : public Button {
  public:
    std::string modeDescription;
    engine::Ref<CutsceneText> modeDescriptionTextRef;
    engine::Ref<DiffucltySelectToggle> otherOption;
    engine::Ref<DiffucltySelectFinalize> finalizeButton;
    std::shared_ptr<engine::Sprite> selected;
    std::shared_ptr<engine::Sprite> deselected;
    bool easyMode = true;
    bool active = false;

    void Start() override;
    void MouseDown() override;
    void ButtonActivate() override;
    void Deactivate();
};

class DiffucltySelectFinalize : public Button {
  public:
    engine::Ref<GameMessage> message;
    bool visible = false;
    engine::Vector3 pos;
    float waitToAppear = 2;
    float timer = 0;

    void Start() override;
    void Update() override;
    void ButtonActivate() override;
};
