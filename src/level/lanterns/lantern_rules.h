#pragma once
// The lantern's light and the scene's one-lantern rule. The light is a trigger: every physics
// step, each enemy staying in it is told so (the ghosts flee it, the ghost boss shrinks in it).
// With a HoldOnlyOneLanturn in the scene a lantern can't be grabbed while another is held;
// without one any number can be.
#include "engine/object/component.h"
#include "engine/object/object.h"

class GhostLight : public engine::Component {
  public:
    GhostLight() = default;
    GhostLight(const GhostLight&) = default;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;

  private:
    void Shine(engine::Collider2D& other);
};

class HoldOnlyOneLanturn : public engine::Component {
  public:
    static inline engine::Ref<HoldOnlyOneLanturn> Instance;
    bool holding = false;

    HoldOnlyOneLanturn() = default;
    HoldOnlyOneLanturn(const HoldOnlyOneLanturn&) = default;

    void Awake() override;
    void OnDestroy() override;
};
