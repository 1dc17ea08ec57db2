#pragma once
// The wrong-way button: the hero adds it to a new object while he walks left on the ground. It
// follows him with its arrow above, and when a press held over him ends he is startled, hops
// and turns round. It goes away by itself once he faces right again.
#include "level/buttons/controller_button.h"

class TurnAroundButton : public ControllerButton {
  public:
    engine::Ref<engine::GameObject> turnArrow;

    TurnAroundButton() = default;
    TurnAroundButton(const TurnAroundButton&) = default;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void Press() override;
    void Release() override;
};
