#pragma once
// The on-screen time-slow button: the placing controller slows time while it is held. When the
// time meter breaks while the button is held, the button lets go, shows its broken image and
// ignores presses until the meter has recovered. One for the whole run.
#include <memory>

#include "core/touch/touch_button.h"

class TouchTimeButton : public TouchButton {
  public:
    static inline engine::Ref<TouchTimeButton> Instance;

    engine::Ref<engine::GameObject> repairParticle;
    engine::Ref<engine::GameObject> breakParticle;
    std::shared_ptr<engine::Sprite> broken;
    bool brokenButton = false;
    engine::Vector3 position{-2.93f, -2.4f, 0};
    engine::Vector3 originalLoc;
    bool snesPos = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
};
