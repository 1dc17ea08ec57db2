#pragma once
// The placing controller (GameManager.tilePlacer) and the tool stock (GameManager.inventory) as
// the core needs them: the scene flow clears placed tools, the camera and the stuck hint read
// the placing mode and the stock, the touch controls step through the tool bar. The tools'
// folder implements it; start-up connects it.
#include <optional>

namespace engine {
class Component;
class GameObject;
}  // namespace engine

// What the tool stock holds.
struct ToolStock {
    int kinds = 0;                   // tool kinds held
    bool onlyKindUnlimited = false;  // exactly one kind, and its count is unlimited
};

class ToolsLink {
  public:
    virtual ~ToolsLink() = default;

    // BlockPlaceController.ResetBlockContainer(); nothing without a placing controller.
    virtual void ResetBlockContainer() = 0;
    // BlockPlaceController.scrollMode (false without a placing controller).
    virtual bool PlacerScrollMode() const = 0;
    // BlockPlaceController.timeBroke; nullopt when the level has no placing controller.
    virtual std::optional<bool> TimeBroke() const = 0;
    // The level's stock; empty without one.
    virtual ToolStock Stock() const = 0;
    // TileInventory.CycleRight / CycleLeft on the game manager's stock.
    virtual void CycleRight() = 0;
    virtual void CycleLeft() = 0;
    // TileInventory.TouchSelectTile(FindTileNum(icon)) on `stock`, a TileInventory.
    virtual void TouchSelectIcon(engine::Component& stock, engine::GameObject& icon) = 0;
};
