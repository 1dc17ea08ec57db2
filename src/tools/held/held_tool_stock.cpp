/*
 * Finds a tool's stock kind by its template's identity and charges one unit to it.
 */
#include "tools/held/held_tool_stock.h"

#include "core/manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "tools/placing/cursor_object.h"
#include "tools/placing/tool_links.h"
#include "tools/stock/tile_inventory.h"

namespace held_tool_stock {

int KindOf(const TileInventory& stock, const engine::GameObject& tool) {
    // Compares addresses, so only the template object itself matches; a copy of it gives -1.
    for (size_t i = 0; i < stock.tilePrefabs.size(); ++i)
        if (stock.tilePrefabs[i].get() == &tool) return static_cast<int>(i);
    return -1;
}

void UseTile(CursorObject& tool) {
    TileInventory* stock = tool.gm ? tool.gm->inventory.get() : nullptr;
    if (!stock) return;
    const int kind = KindOf(*stock, tool.gameObject());
    if (kind < 0) return;
    const int left = stock->tileTotals[static_cast<size_t>(kind)];
    if (left == 0) return;
    // The count is read before the unit is drawn, so 1 means this is the last. If another kind is
    // selected, the preview and cursor are left alone.
    if (left == 1 && kind == stock->GetCurrentTile()) {
        if (tool.preview) engine::Destroy(tool.preview.get());
        ToolCursor::ShowCursor();
    }
    stock->UseTile(kind, false);
}

}  // namespace held_tool_stock
