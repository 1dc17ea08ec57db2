/*
 * Covers both ends of a cannon's use: placing it from stock, and lending the placing controller's
 * dispatch to the aim tool while the hero sits inside. Both placing tools share one test for a
 * free spot; one runs its own checks and may end the selection, the other passes the result to the
 * common placing step.
 */
#include "tools/cannon/cannon_tools.h"

#include "core/cursor/game_cursor.h"
#include "core/manager/game_manager.h"
#include "engine/object/world.h"
#include "engine/render/sprite_renderer.h"
#include "tools/placing/block_place_controller.h"
#include "tools/placing/tool_links.h"
#include "tools/stock/tile_inventory.h"

// Aiming

void CannonAimCO::SubSetup() {
    if (cursor) cursor->ShowCursor();
    if (bpc) bpc->HijackCursor(this);
    if (preview && previewRenderer) previewRenderer->SetEnabled(false);
}

engine::Routine CannonAimCO::EndHijack() {
    co_await engine::WaitForSeconds(0.1f);
    if (bpc) bpc->UnHijackCursor();
    engine::Destroy(this);
}

// Placing

namespace {

bool CannonSpotFree(CursorObject& tool) {
    // The collider list has to be refreshed for the preview's new position before it is searched.
    tool.FindCollisions();
    return !tool.AnyColliderOn({"Collide", "NoPlacement", "Enemies"});
}

}  // namespace

bool CannonCO::CanBePlaced() {
    return CannonSpotFree(*this);
}

void CannonCO::CursorObjectUpdate() {
    const engine::Vector2 p = SnapPreview();
    const bool free = CanBePlaced();
    // The tint depends on the spot alone and is set before the other conditions, so it stays
    // current on frames when nothing is placed.
    TintPreview(free);
    if (!free || !PlaceGate() || !HasStock() || !preview || !bpc || !gm) return;
    const engine::Vector3 at = preview->transform().position();
    if (!OnScreen({at.x, at.y}) || !gm->allowBlockPlace || !bpc->platform) return;
    PlaceBlockSound();
    CopyTemplate(p);
    // The last cannon also lets go of the template, before the stock moves on to another tool.
    if (TileInventory* inv = gm->inventory.get(); inv && inv->NumTilesLeft() == 1) {
        if (bpc->cursorObject) bpc->cursorObject->End();
        bpc->platform = nullptr;
    }
    DrawOneUnit();
}

bool CannonSpaceCO::CanBePlaced() {
    return CannonSpotFree(*this);
}

void CannonSpaceCO::CursorObjectUpdate() {
    const engine::Vector2 p = SnapPreview();
    TintAndPlace(p, CanBePlaced(), false);
}
