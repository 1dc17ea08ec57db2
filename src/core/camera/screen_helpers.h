#pragma once
// Small components around the game picture: an object stretched to the camera's view, and the
// two pieces of docked console play (the border that shrinks during scene transitions, and the
// marker that lets the screen-scale window open outside a level).
#include "engine/object/component.h"
#include "engine/object/object.h"

class GameManager;

class LocalScaleViaScreenRes : public engine::Component {
  public:
    void Start() override { SetLocalScaleViaScreenResolution(); }
    // Local x and y scale times the camera view in world units; z scale 0.
    void SetLocalScaleViaScreenResolution();
};

class SwitchBorderTransition : public engine::Component {
  public:
    bool fullsize = true;
    engine::Ref<GameManager> gm;

    void Start() override;
    void Update() override;
};

class SwitchChangeScreenSizeOK : public engine::Component {
  public:
    void Awake() override;
    void OnDisable() override;
};
