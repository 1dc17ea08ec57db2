/*
 * Runs one held rope from press to release. Each CursorObjectUpdate moves the preview to the
 * cursor, then either instantiates the template and keeps it in rope or, with a rope held, checks
 * whether the press has ended and calls ReleaseRope. Creating a rope sets grabMode, stops the
 * camera and disables the preview. ReleaseRope reverses that state and draws stock, so End goes
 * through it as well.
 */
#include "tools/held/walkable_rope_co.h"

#include "core/cursor/game_cursor.h"
#include "core/input/input_manager.h"
#include "core/input/player_inputs.h"
#include "core/manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "player/hero/player.h"
#include "tools/held/held_tool_links.h"
#include "tools/held/held_tool_stock.h"
#include "tools/held/held_tool_view.h"
#include "tools/placing/block_place_controller.h"
#include "tools/placing/tool_links.h"
#include "tools/stock/tile_inventory.h"

using engine::Vector2;

void WalkableRopeCO::SubSetup() {
    held_tool_view::SetUpPreview(*this);
    stillActiveWhenCantPlaceObj = true;
    player = Player::Instance;
}

// The reference is a plain Component, so a null from this cast is the test for "no rope held" used
// throughout the tool.
ToolRope* WalkableRopeCO::HeldRope() const {
    return dynamic_cast<ToolRope*>(rope.get());
}

bool WalkableRopeCO::Pressed() const {
    return held_tool_view::Pressed(*this);
}
bool WalkableRopeCO::Released() const {
    return held_tool_view::Released(*this);
}
bool WalkableRopeCO::Held() const {
    return held_tool_view::Held(*this);
}

void WalkableRopeCO::CursorObjectUpdate() {
    if (!held_tool_view::PointerPresent(*this)) {
        // The early return also skips the release test below, so a held rope stays held while no
        // pointer is present.
        if (previewRenderer) previewRenderer->color = engine::Color{1, 1, 1, 0};
        return;
    }
    if (previewRenderer) previewRenderer->color = engine::Color::white();
    const Vector2 at = ToolCursor::CursorPos();
    if (preview) preview->transform().SetPosition({at.x, at.y, 0});

    bool started = false;
    Player* hero = player ? player.get() : Player::Instance.get();
    TileInventory* stock = gm ? gm->inventory.get() : nullptr;
    const int kind = stock ? held_tool_stock::KindOf(*stock, gameObject()) : -1;
    // Without an inventory the tool counts as in stock. With one, a negative kind is refused
    // before it can index tileTotals.
    const bool inStock = !stock || (kind >= 0 && stock->tileTotals[static_cast<size_t>(kind)] != 0);
    // The rope runs this step too while it is held, so a held rope is never replaced by a press
    // seen twice in one frame.
    if (Pressed() && !HeldRope() && !(hero && hero->state == "easyBubble") && OnScreen(at) && gm &&
        gm->allowBlockPlace && inStock && WalkableRope) {
        PlaceBlockSound();
        engine::GameObject* copy = engine::Instantiate(*WalkableRope);
        ToolRope* made = copy->GetComponent<ToolRope>();
        rope = dynamic_cast<engine::Component*>(made);
        if (made) made->Begin(*this, held_tool_view::AdjustedPos(*this));
        engine::Time::timeScale = 1;
        ToolCamera::SetCameraMovePercent(0);
        if (previewRenderer) previewRenderer->SetEnabled(false);
        ToolCursor::ShowCursor();
        gm->grabMode = true;
        started = true;
    }
    if (HeldRope()) {
        // Besides the release itself, a press that is simply no longer there ends the rope, which
        // covers a release this step did not see. The frame that made the rope is exempt through
        // started.
        if (Released())
            ReleaseRope();
        else if (!started && !Held() && !Pressed())
            ReleaseRope();
    }
    if (HeldRope()) ToolCamera::SetCameraMovePercent(0);
}

void WalkableRopeCO::ReleaseRope() {
    if (ToolRope* r = HeldRope()) r->Release();
    if (previewRenderer) previewRenderer->SetEnabled(true);
    ToolCursor::HideCursor();
    rope = nullptr;
    UseTile();
    engine::Time::timeScale = 1;
    Player* hero = player ? player.get() : Player::Instance.get();
    // In the bubble state the camera percent is left as it stands.
    if (!(hero && hero->state == "easyBubble")) ToolCamera::SetCameraMovePercent(1);
    if (gm) gm->grabMode = false;
}

void WalkableRopeCO::UseTile() {
    held_tool_stock::UseTile(*this);
}

void WalkableRopeCO::End() {
    if (HeldRope()) ReleaseRope();
}
