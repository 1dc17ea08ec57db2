#pragma once
// The button that leaves the entered world (also the back and start controls inside a world);
// it waits 20 units to the right, out of view, while the overview shows.
#include "core/cursor/button.h"
#include "engine/math/vector.h"
#include "engine/object/object.h"

class WorldMapController;

class ExitWordMapButton : public Button {
  public:
    static constexpr float kAway = 20;

    engine::Vector3 normalPos;
    engine::Ref<WorldMapController> wmc;

    void Start() override;
    void Update() override;
    void ButtonActivate() override;

  private:
    void ShowParts(bool show);
};
