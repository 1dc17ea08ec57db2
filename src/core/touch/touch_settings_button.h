#pragma once
// The on-screen pause button: opens the level, world-map or minigame pause menu and lets go at
// once. Hidden and inert outside touch mode.
#include "core/touch/touch_button.h"

class TouchSettingsButton : public TouchButton {
  public:
    bool changePosition = true;
    bool worldMap = false;
    engine::Vector3 position{-3.6f, 3.08f, 1};
    engine::Vector3 mapPosition{-3.6f, 3.18f, 1};
    engine::Vector3 originalLoc;
    bool snesPos = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void ButtonDown() override;
};
