#pragma once
// The button of a fan: each press turns the fan a quarter turn clockwise (up, right, down, left)
// and points its wind the way the fan now faces. Presses in the first moment of the fan's life
// are ignored.
#include "level/buttons/controller_button.h"

class Fan;

class FanButton : public ControllerButton {
  public:
    engine::Ref<Fan> fan;
    Clip normalFan, turningFan;
    float placeCooldown = 0.05f;

    FanButton() = default;
    FanButton(const FanButton&) = default;

    void Start() override;
    void LateUpdate() override;
    void Press() override;

    void OrientFanWind();
};
