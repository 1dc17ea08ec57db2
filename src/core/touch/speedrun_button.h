#pragma once
// The on-screen speed-mode button, polled by the placing controller. While speed mode is not
// enabled it waits 5 units off to the left. One for the whole run.
#include "core/touch/touch_button.h"

class SpeedrunButton : public TouchButton {
  public:
    static inline engine::Ref<SpeedrunButton> Instance;

    engine::Vector3 position{-3.37f, -0.765f, 0};
    engine::Vector3 originalLoc;
    bool snesPos = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void Hide();
    void Show();
};
