#pragma once
// The level HUD. For now only what the game manager and message windows ask of it: hiding it out
// of view and showing it again.
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

class HUD : public engine::Component {
  public:
    static inline engine::Ref<HUD> Instance;

    void Awake() override;
    // Moves the HUD 7 units above its home position, out of view.
    void Hide();
    // Back to its home position.
    void Show();

  private:
    engine::Vector3 home_;
};
