#pragma once
// The touch part of a tool icon: pressing the icon selects its tool on the stock that made it.
#include "core/touch/touch_button.h"

class TouchInventoryItem : public TouchButton {
  public:
    engine::Ref<engine::Component> tileInventory;  // the TileInventory that made the icon

    void Start() override;
    void ButtonDown() override;
};
