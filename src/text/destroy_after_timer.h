#pragma once
// Removes its object once `destroyTimer` seconds of game time have passed (banners and effects
// that show for a moment; stopped time holds them).
#include "engine/object/component.h"

class DestroyAfterTimer : public engine::Component {
  public:
    float destroyTimer = 0;

    void Update() override;
};
