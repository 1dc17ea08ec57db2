#pragma once
// The stock as the tools that act while the press is held draw from it: one unit of the kind
// the tool belongs to, whichever kind is selected by then.
namespace engine {
class GameObject;
}

class CursorObject;
class TileInventory;

namespace held_tool_stock {

// The stock's index of the kind whose template is `tool`; -1 when the stock holds none.
int KindOf(const TileInventory& stock, const engine::GameObject& tool);

// One unit of `tool`'s kind: when it is the selected kind's last, the preview goes and the
// cursor shows; a kind already gone from the stock is not charged.
void UseTile(CursorObject& tool);

}  // namespace held_tool_stock
