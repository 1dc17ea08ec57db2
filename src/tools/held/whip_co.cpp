/*
 * Hooks a whip to a point under the cursor and lets it go when the press ends. Each step moves the
 * preview, then AttachPoint queries the colliders, sets target and tints the preview, and a press
 * makes a whip if a hook was found. ReleaseWhip is shared by the end of the press, a new press and
 * End, so each of them restores the preview, cursor and time scale alike.
 */
#include "tools/held/whip_co.h"

#include "core/manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/layers.h"
#include "engine/object/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "player/hero/player.h"
#include "tools/held/held_tool_links.h"
#include "tools/held/held_tool_stock.h"
#include "tools/held/held_tool_view.h"
#include "tools/placing/block_place_controller.h"
#include "tools/placing/tool_links.h"

using engine::Vector2;

void WhipCO::SubSetup() {
    held_tool_view::SetUpPreview(*this);
    target = nullptr;
    player = Player::Instance;
}

ToolWhip* WhipCO::HeldWhip() const {
    return dynamic_cast<ToolWhip*>(whip.get());
}

// The first collider that has both the Special layer and the Whip Point tag wins. With
// allowBlockPlace off the loop is skipped, so even a real hook leaves target null and shows the
// not-placeable colour.
bool WhipCO::AttachPoint() {
    FindCollisions();
    target = nullptr;
    if (gm && gm->allowBlockPlace) {
        const int special = engine::Layers::NameToLayer("Special");
        for (int i = 0; i < colliderCount; ++i) {
            engine::Collider2D* c = colliders[static_cast<size_t>(i)].get();
            if (!c || c->gameObject().layer() != special) continue;
            if (!c->gameObject().CompareTag("Whip Point")) continue;
            target = &c->gameObject();
            if (previewRenderer && bpc) {
                engine::Color tint = bpc->previewColor;
                // Full alpha sets a usable hook apart from the half-transparent preview colour,
                // whose default alpha is 0.6.
                tint.a = 1;
                previewRenderer->color = tint;
            }
            return true;
        }
    }
    if (previewRenderer && bpc) previewRenderer->color = bpc->notPlaceableColor;
    return false;
}

void WhipCO::CursorObjectUpdate() {
    const Vector2 at = ToolCursor::CursorPos();
    if (preview) preview->transform().SetPosition({at.x, at.y, 0});
    if (AttachPoint() && held_tool_view::Pressed(*this) && OnScreen(at) && gm &&
        gm->allowBlockPlace && WhipObj) {
        // The old whip must go first: ReleaseWhip enables the preview, hides the cursor and clears
        // whip, which would undo the setup below if it ran later.
        if (HeldWhip()) ReleaseWhip();
        PlaceBlockSound();
        engine::GameObject* copy = engine::Instantiate(*WhipObj);
        ToolWhip* made = copy->GetComponent<ToolWhip>();
        whip = dynamic_cast<engine::Component*>(made);
        if (made && target) made->AttachTo(*target);
        engine::Time::timeScale = 1;
        if (previewRenderer) previewRenderer->SetEnabled(false);
        ToolCursor::ShowCursor();
        return;
    }
    // Release depends on whip alone, so losing the hook under the cursor does not drop a held
    // whip.
    if (HeldWhip() && held_tool_view::Released(*this)) ReleaseWhip();
}

void WhipCO::ReleaseWhip() {
    if (ToolWhip* w = HeldWhip()) w->Release();
    if (previewRenderer) previewRenderer->SetEnabled(true);
    ToolCursor::HideCursor();
    whip = nullptr;
    UseTile();
    engine::Time::timeScale = 1;
    Player* hero = player ? player.get() : Player::Instance.get();
    if (!(hero && hero->state == "easyBubble")) ToolCamera::SetCameraMovePercent(1);
}

void WhipCO::UseTile() {
    held_tool_stock::UseTile(*this);
}

void WhipCO::End() {
    if (HeldWhip()) ReleaseWhip();
}
