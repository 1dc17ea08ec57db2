/*
 * Runs a cycle of hovering, snipping and cutting. While no snip is playing, CursorObjectUpdate
 * lets CheckCuttableObject choose and tint one target, then asks SnipPressed for a press. An
 * accepted press sets `cutting`, which suspends the search, so `target`, `vine` and `bridge` stay
 * as chosen until the clip ends and Snip acts on them. Stock is drawn only when Snip reports an
 * effect.
 */
#include "tools/cutting/scissors_co.h"

#include "core/audio/audio_manager.h"
#include "core/cursor/game_cursor.h"
#include "core/input/player_inputs.h"
#include "core/manager/game_manager.h"
#include "core/touch/multi_touch_manager.h"
#include "core/touch/touch_input.h"
#include "engine/anim/animator.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "tools/bridge/bridge_co.h"
#include "tools/placing/block_place_controller.h"
#include "tools/placing/tool_links.h"
#include "tools/stock/tile_inventory.h"

using engine::Vector2;

void ScissorsCO::SubSetup() {
    targetDefaultColor = engine::Color::white();
    if (previewRenderer) {
        previewRenderer->color = engine::Color::white();
        previewRenderer->sortingLayerName = "Front";
    }
    if (preview) {
        auto* a = preview->AddComponent<engine::Animator>();
        a->playAutomatically = false;
        // The update waits for the `cut` clip to end, so the clips run on unscaled time; on scaled
        // time a snip would hang while the game is frozen.
        a->unscaledTime = true;
        if (normal) a->Play(normal);
        anim = a;
    }
    if (auto* box = dynamic_cast<engine::BoxCollider2D*>(previewCollider.get()))
        box->SetSize({0.1f, 0.1f});
    ToolCursor::HideCursor();
}

// Takes the tint off whatever is still hovered and undoes the HideCursor of SubSetup.
void ScissorsCO::End() {
    ResetBreakableObjectColor();
    ToolCursor::ShowCursor();
}

void ScissorsCO::ResetBreakableObjectColor() {
    if (target && targetSr) targetSr->color = targetDefaultColor;
    if (bridge) bridge->ColorBridge(targetDefaultColor);
}

void ScissorsCO::CheckCuttableObject() {
    FindCollisions();
    // The old tint must come off before a target is read again; otherwise the red of the last
    // hover would be saved below as the default colour.
    ResetBreakableObjectColor();
    target = nullptr;
    for (int i = 0; i < colliderCount; ++i) {
        engine::Collider2D* c = colliders[static_cast<size_t>(i)].get();
        if (!c) continue;
        engine::GameObject& go = c->gameObject();
        vine = go.GetComponent<VineLink>();
        bridge = go.GetComponent<BridgeCO>();
        const bool layer = LayerColliderCheck(*c, "Collide") || LayerColliderCheck(*c, "Slopes");
        const bool tag = go.CompareTag("Breakable") || go.CompareTag("Placed Object");
        // A collider needs one of the two layers, one of the two tags, and a vine or an enabled
        // bridge. The first that passes ends the loop, so `vine` and `bridge` still belong to it
        // afterwards.
        if (!layer || !tag || !(vine || (bridge && bridge->enabled()))) continue;
        target = &go;
        break;
    }
    if (!target) return;
    targetSr = target->GetComponent<engine::SpriteRenderer>();
    if (targetSr) targetDefaultColor = targetSr->color;
    if (vine && targetSr) targetSr->color = targetDestroyColor;
    if (bridge) bridge->ColorBridge(targetDestroyColor);
}

bool ScissorsCO::SnipPressed() const {
    const bool isBridge = static_cast<bool>(bridge);
    // PlaceTouchMode also shows or hides the preview with the finger; it is not const.
    auto* self = const_cast<ScissorsCO*>(this);
    if (self->PlaceTouchMode(TouchPhase::Stationary) && !isBridge) return true;
    if (self->PlaceTouchMode(TouchPhase::Ended) && isBridge) return true;
    const PlayerInputs* in = bpc ? bpc->playerInputs : nullptr;
    // IsPressed is true for as long as a control is down, so a held control can snip one target
    // after another, each once the clip before it has ended.
    return in && (in->Click.IsPressed() || in->RightTrigger.IsPressed() || in->AButton.IsPressed());
}

void ScissorsCO::CursorObjectUpdate() {
    if (!preview) return;
    const Vector2 at = ToolCursor::AdjustedPos();
    preview->transform().SetPosition({at.x, at.y, 0});
    if (!cutting) {
        MultiTouchManager* tm = MultiTouchManager::Instance.get();
        if (gm && gm->touchMode && (touch_input::touchCount() == 0 || !tm || tm->primeFinger < 0)) {
            // Alpha 0 hides the preview without disabling it; the next frame that gets past this
            // test turns it white again.
            if (previewRenderer) previewRenderer->color = engine::Color{1, 1, 1, 0};
            return;
        }
        if (previewRenderer) previewRenderer->color = engine::Color::white();
        CheckCuttableObject();
        if (anim) {
            const Clip& idle = target ? wide : normal;
            if (idle) anim->PlayUnlessPlaying(idle);
        }
        // `target` is tested first because SnipPressed chooses its touch phase by `bridge` and may
        // change the preview's visibility.
        if (target && SnipPressed() && gm && gm->allowBlockPlace && HasStock()) {
            if (snipSound && gm->am) gm->am->Play(snipSound, 1, 0.05f, 0.1f, 1.05f, false, -1, false);
            cutting = true;
            if (anim && cut) anim->Play(cut);
        }
        if (!cutting) return;
    }
    // Without an animator or a `cut` clip this test fails at once, and the cut happens in the
    // frame of the press.
    if (anim && cut && anim->currentClip() == cut && anim->IsPlaying()) return;
    cutting = false;
    // A target that went away during the snip (or a bridge cut meanwhile) costs nothing.
    if (!Snip()) return;
    DrawOneUnit();
}

bool ScissorsCO::Snip() {
    bool done = false;
    if (vine) {
        vine->SetEnabled(false);
        PlaceBlockSound();
        if (target) engine::Destroy(target.get());
        done = true;
    }
    // Frames have passed since the bridge was chosen, so whether it is enabled is asked again.
    if (bridge && bridge->enabled()) {
        if (cutBridgeSound && gm && gm->am) gm->am->Play(cutBridgeSound, 1, 0, 0, 1, false, -1, false);
        bridge->DismantleLogs();
        done = true;
    }
    return done;
}
