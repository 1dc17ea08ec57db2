/*
 * Gives the icon a fixed button size; a press does nothing without a stock or a touchSelectIcon
 * entry.
 */
#include "core/touch_inventory_item.h"

#include "core/touch_control_seams.h"

void TouchInventoryItem::Start() {
    TouchButton::Start();
    SetButtonSize({0.92f, 0.92f});
}

void TouchInventoryItem::ButtonDown() {
    if (tileInventory && TouchControlSeams::touchSelectIcon)
        TouchControlSeams::touchSelectIcon(*tileInventory, gameObject());
}
