#pragma once
// A button that flips the scene's switch-block colour when it is released: at the click as a
// switch, at the let-go when held. Every such button then shows the colour that is on.
#include <memory>

#include "level/buttons/controller_button.h"

class SwitchBlockController;

class SwitchBlockButton : public ControllerButton {
  public:
    std::shared_ptr<engine::Sprite> upRed, upOrange, down;
    bool red = false;
    engine::Ref<SwitchBlockController> switchBlockController;

    SwitchBlockButton() = default;
    SwitchBlockButton(const SwitchBlockButton&) = default;

    void Start() override;
    void LateUpdate() override;
    void Release() override;

    // Brings the up sprite in line with the controller's colour.
    void ButtonColors();
};
