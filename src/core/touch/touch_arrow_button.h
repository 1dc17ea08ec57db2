#pragma once
// The two arrows that step through the tools: a mirrored arrow steps right, the other left.
#include "core/touch/touch_button.h"

class TouchArrowButton : public TouchButton {
  public:
    bool brokenButton = false;
    engine::Vector3 originalLoc;
    bool snesPos = false;

    void Awake() override;
    void LateUpdate() override;
    void ButtonDown() override;
    void ButtonUp() override {}
};
