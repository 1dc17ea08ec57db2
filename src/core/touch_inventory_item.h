#pragma once
// The touch part of a tool icon: pressing the icon selects its tool on the stock that made it.
#include "core/touch_button.h"

class TileInventory;

class TouchInventoryItem : public TouchButton {
  public:
    engine::Ref<TileInventory> tileInventory;

    void Start() override;
    void ButtonDown() override;
};
