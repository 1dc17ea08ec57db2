#pragma once
// The on-screen turn button of touch play; the carried piece reads its justReleased flag.
#include "core/touch/touch_button.h"

class TetrisTouchRotateButton : public TouchButton {
  public:
    static inline engine::Ref<TetrisTouchRotateButton> Instance;

    void Awake() override;
    void OnDestroy() override;
};
