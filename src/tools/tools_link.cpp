/*
 * Carries the core's requests to the placing controller and the tool stock, looking them up
 * through the game manager on each call instead of keeping pointers. When the manager or the
 * target is absent, commands do nothing and queries return an empty or false answer.
 */
#include "tools/tools_link.h"

#include "core/manager/game_manager.h"
#include "tools/placing/block_place_controller.h"
#include "tools/stock/tile_inventory.h"

namespace {

TileInventory* Stock() {
    GameManager* gm = GameManager::Instance.get();
    return gm ? gm->inventory.get() : nullptr;
}

BlockPlaceController* Placer() {
    GameManager* gm = GameManager::Instance.get();
    return gm ? gm->tilePlacer.get() : nullptr;
}

class PlacingLink final : public ToolsLink {
  public:
    void ResetBlockContainer() override {
        if (BlockPlaceController* p = Placer()) p->ResetBlockContainer();
    }

    bool PlacerScrollMode() const override {
        BlockPlaceController* p = Placer();
        return p && p->scrollMode;
    }

    std::optional<bool> TimeBroke() const override {
        if (BlockPlaceController* p = Placer()) return p->timeBroke;
        // No value means there is no controller, which differs from a controller whose time has
        // not broken.
        return std::nullopt;
    }

    ToolStock Stock() const override {
        ToolStock out;
        // The leading :: is needed because the member of the same name hides the free function.
        TileInventory* s = ::Stock();
        if (!s) return out;
        out.kinds = static_cast<int>(s->tileTotals.size());
        // Totals {-1} give true, {-1, 3} false; testing the count first keeps index 0 valid.
        out.onlyKindUnlimited = out.kinds == 1 && s->tileTotals[0] < 0;
        return out;
    }

    void CycleRight() override {
        if (TileInventory* s = ::Stock()) s->CycleRight();
    }

    void CycleLeft() override {
        if (TileInventory* s = ::Stock()) s->CycleLeft();
    }

    void TouchSelectIcon(engine::Component& stock, engine::GameObject& icon) override {
        if (auto* s = dynamic_cast<TileInventory*>(&stock))
            s->TouchSelectTile(s->FindTileNum(icon));
    }
};

}  // namespace

ToolsLink& PlacingToolsLink() {
    static PlacingLink link;
    return link;
}
