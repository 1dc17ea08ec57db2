/*
 * Runs the eraser and the hammer once a frame: move the preview to the cursor, search the
 * colliders under it, take the first fitting object as `target`, and remove it once the press gate
 * opens. The eraser removes at once and uses a unit. The hammer sets `breaking` and holds its
 * target through the swing, and only the end of the clip leads to the blow, which uses the unit.
 */
#include "tools/removers/removers.h"

#include "core/cursor/game_cursor.h"
#include "core/manager/game_manager.h"
#include "core/touch/multi_touch_manager.h"
#include "core/touch/touch_input.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "tools/placing/block_place_controller.h"
#include "tools/placing/tool_links.h"
#include "tools/removers/breakable_object.h"

namespace {

constexpr engine::Vector2 kProbe{0.1f, 0.1f};

void MovePreview(CursorObject& tool, engine::Vector2 to) {
    if (tool.preview) tool.preview->transform().SetPosition({to.x, to.y, 0});
}

}  // namespace

// Only a box collider is resized; any other shape keeps its size.
void ShrinkToProbe(CursorObject& tool) {
    if (auto* box = dynamic_cast<engine::BoxCollider2D*>(tool.previewCollider.get()))
        box->SetSize(kProbe);
}

// Eraser

bool EraserCO::CanBePlaced() {
    FindCollisions();
    // Cleared before the search, so an object the cursor has left can't be erased by a later
    // press.
    target = nullptr;
    for (int i = 0; i < colliderCount; ++i) {
        engine::Collider2D* c = colliders[static_cast<size_t>(i)].get();
        if (c && LayerColliderCheck(*c, "Collide") && c->gameObject().CompareTag("Placed Object")) {
            target = &c->gameObject();
            break;
        }
    }
    return true;
}

void EraserCO::CursorObjectUpdate() {
    ShrinkToProbe(*this);
    MovePreview(*this, ToolCursor::CursorPos());
    CanBePlaced();
    if (previewRenderer && bpc) previewRenderer->color = bpc->previewColor;
    // The gate is asked first, so it runs in each frame, even with no target or no stock.
    if (!PlaceGate() || !target || !HasStock()) return;
    engine::Destroy(target.get());
    target = nullptr;
    DrawOneUnit();
}

// Hammer

void HammerCO::SubSetup() {
    if (previewRenderer) {
        previewRenderer->color = engine::Color{1, 1, 1, 1};
        previewRenderer->sortingLayerName = "Effects";
    }
    // Cleared first, so a missing preview leaves no animator from an earlier set-up.
    anim = nullptr;
    if (preview) {
        anim = preview->AddComponent<engine::Animator>();
        anim->playAutomatically = false;
        anim->unscaledTime = true;
        if (normal) anim->Play(normal);
    }
    ShrinkToProbe(*this);
    if (cursor) cursor->HideCursor();
}

bool HammerCO::CanBePlaced() {
    FindCollisions();
    // Must come before the target is cleared, since it needs the old target, and before the colour
    // is saved below. Otherwise a white object tinted red in one frame would have red saved as its
    // default in the next.
    ResetBreakableObjectColor();
    target = nullptr;
    targetSr = nullptr;
    if (!gm || !gm->allowBlockPlace) return true;
    for (int i = 0; i < colliderCount; ++i) {
        engine::Collider2D* c = colliders[static_cast<size_t>(i)].get();
        if (!c || !LayerColliderCheck(*c, "Collide")) continue;
        engine::GameObject& go = c->gameObject();
        if (!go.CompareTag("Breakable") && !go.CompareTag("Placed Object")) continue;
        BreakableObject* b = go.GetComponent<BreakableObject>();
        if (!b || !b->breakable) continue;
        mat = b->breakMaterial;
        target = &go;
        targetSr = go.GetComponent<engine::SpriteRenderer>();
        if (targetSr) {
            targetDefaultColor = targetSr->color;
            targetSr->color = targetDestroyColor;
        }
        break;
    }
    return true;
}

// A missing animator or hammer clip counts as not swinging, so the blow then falls in the same
// frame as the press.
bool HammerCO::Swinging() const {
    return anim && hammer && anim->currentClip() == hammer && anim->IsPlaying();
}

void HammerCO::CursorObjectUpdate() {
    // During a swing this whole block is skipped: the target stays chosen, however the cursor
    // moves.
    if (!breaking) {
        if (gm && gm->touchMode) {
            MultiTouchManager* tm =
                touchManager ? touchManager.get() : MultiTouchManager::Instance.get();
            // In touch mode without a leading finger the hammer is made fully transparent and
            // nothing is targeted.
            if (touch_input::touchCount() == 0 || !tm || tm->primeFinger < 0) {
                if (previewRenderer) previewRenderer->color = engine::Color{1, 1, 1, 0};
                return;
            }
        }
        if (previewRenderer) previewRenderer->color = engine::Color{1, 1, 1, 1};
        MovePreview(*this, ToolCursor::AdjustedPos());
        CanBePlaced();
        if (PlaceGate() && target) {
            breaking = true;
            if (anim && hammer) anim->Play(hammer);
        }
        if (!breaking) return;
    }
    if (Swinging()) return;
    breaking = false;
    Blow();
}

void HammerCO::Blow() {
    // The target may have gone during the swing: then the blow breaks nothing and costs nothing.
    if (!target) return;
    // The hammer destroys the object itself instead of calling Break, so the particles come from
    // its own template, in the material copied when the target was chosen.
    const engine::Vector3 p = target->transform().position();
    SpawnBreakParticles({p.x, p.y});
    PlaceBlockSound();
    engine::Destroy(target.get());
    target = nullptr;
    targetSr = nullptr;
    DrawOneUnit();
}

void HammerCO::End() {
    ResetBreakableObjectColor();
    if (cursor) cursor->ShowCursor();
}

void HammerCO::SpawnBreakParticles(engine::Vector2 position) {
    ::SpawnBreakParticles(breakParticle.get(), {position.x, position.y, 0}, mat);
}

void HammerCO::ResetBreakableObjectColor() {
    // Either reference may be empty, as when the object was destroyed or has no sprite; then there
    // is no tint to undo.
    if (target && targetSr) targetSr->color = targetDefaultColor;
}
