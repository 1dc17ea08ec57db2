/*
 * Switches between following the cursor and waiting for a blow to finish. The accepted click sets
 * blasting and makes the blast and its sound at once, while the stock is drawn later, when the
 * animator has left the blow clip. SubSetup hides the cursor and flips the preview sprite, and End
 * undoes both, so the two belong together.
 */
#include "tools/horn/horn_co.h"

#include "core/cursor/game_cursor.h"
#include "core/manager/game_manager.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "player/hero/player.h"
#include "tools/placing/tool_links.h"

using engine::Vector2;

Vector2 HornCO::AdjustedPos() const {
    if (GameCursor* c = cursor.get()) return c->adjustedPos;
    return ToolCursor::CursorPos();
}

void HornCO::SubSetup() {
    if (engine::SpriteRenderer* r = previewRenderer.get()) {
        r->color = {1, 1, 1, 1};
        r->sortingLayerName = "Front";
        r->flipX = true;
    }
    anim = nullptr;
    if (engine::GameObject* p = preview.get()) {
        engine::Animator* a = p->GetComponent<engine::Animator>();
        // An Animator already on the preview is reused, so a repeated setup does not add a second
        // one.
        if (!a) a = p->AddComponent<engine::Animator>();
        // The horn clips keep their normal speed while the time scale is lowered.
        a->unscaledTime = true;
        if (normal) a->Play(normal);
        anim = a;
    }
    if (previewCollider)
        if (auto* box = dynamic_cast<engine::BoxCollider2D*>(previewCollider.get()))
            box->SetSize({0.1f, 0.1f});
    ToolCursor::HideCursor();
    player = Player::Instance;
}

void HornCO::CursorObjectUpdate() {
    if (!blasting) {
        const Vector2 at = AdjustedPos();
        if (preview) preview->transform().SetPosition({at.x, at.y, 0});
        if (PlaceGate() && gm && gm->allowBlockPlace) {
            blasting = true;
            if (engine::Animator* a = anim.get(); a && blast) a->Play(blast);
            MakeBlast();
            PlaceBlockSound();
        }
        if (!blasting) return;
    }
    engine::Animator* a = anim.get();
    // While the clip plays, the preview stays where the click left it. Without an animator or a
    // blow clip there is nothing to wait for, and the unit is drawn in the same step as the click.
    if (a && blast && a->IsPlaying(blast->name)) return;
    blasting = false;
    DrawOneUnit();
}

void HornCO::MakeBlast() {
    engine::GameObject* tmpl = hornBlast.get();
    if (!tmpl) return;
    const Vector2 at = AdjustedPos();
    engine::Instantiate(*tmpl, {at.x, at.y, 0}, engine::Quaternion::identity());
}

void HornCO::End() {
    ToolCursor::ShowCursor();
    if (engine::SpriteRenderer* r = previewRenderer.get()) r->flipX = false;
}
