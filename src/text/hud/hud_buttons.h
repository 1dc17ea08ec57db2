#pragma once
// Small HUD helpers: the on-screen pause button that exists on iOS only, and the nudge of a HUD
// element for the input mode.
#include "core/cursor/button.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"

class PauseIOS : public Button {
  public:
    engine::Vector2 buttonPos{-4, 3};
    bool hidden = false;

    PauseIOS() = default;
    PauseIOS(const PauseIOS&) = default;

    void Start() override;
    void Update() override;
    void ButtonActivate() override;
};

class MoveOnConsole : public engine::Component {
  public:
    engine::Vector2 moveAmount;
    engine::Vector2 dockedMoveAmount;
    engine::Vector2 mobileMove;
    engine::Vector2 mobileMoveJoystic;
    engine::Vector2 mobileMoveDebugMode;
    engine::Vector2 iosMove;

    void Start() override;
};
