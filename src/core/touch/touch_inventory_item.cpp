/*
 * Hands a press to the tools together with the icon's own object, unless its stock is gone.
 */
#include "core/touch/touch_inventory_item.h"

#include "core/links/links.h"

void TouchInventoryItem::Start() {
    TouchButton::Start();
    SetButtonSize({0.92f, 0.92f});
}

void TouchInventoryItem::ButtonDown() {
    if (engine::Component* stock = tileInventory.get())
        Links::Tools().TouchSelectIcon(*stock, gameObject());
}
