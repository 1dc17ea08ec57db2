#pragma once
// Samples every live input-action asset once a frame, right after the devices have been pumped
// and before any component runs.
#include <vector>

#include "engine/scene/runtime.h"

class InputActionAsset;

class InputActionSystem : public engine::System {
  public:
    // Just after the engine's input pump (-1000).
    int order() const override { return static_cast<int>(engine::SystemOrder::InputActions); }
    void BeginFrame() override;

    // Assets register themselves for the whole of their life.
    static void Register(InputActionAsset* asset);
    static void Unregister(InputActionAsset* asset);
};
