/*
 * Places two mirrors with one click and links each to the other. Every step snaps the preview,
 * tests both spots and tints the preview by the result; an accepted click then makes both copies
 * around the snapped point and draws one unit for the pair.
 */
#include "tools/mirror/mirror_co.h"

#include "core/manager/game_manager.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "tools/mirror/mirror.h"
#include "tools/placing/block_place_controller.h"
#include "tools/placing/tool_links.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// Used for both the second test box and the spawn points, so the two agree: a grid point at x 4
// puts mirrors at 2.5 and 5.5.
constexpr float kHalfSpan = 1.5f;

}  // namespace

void MirrorCO::SubSetup() {
    miorrorBCollider = nullptr;
    if (!previewCollider) return;
    auto* box = previewCollider->gameObject().AddComponent<engine::BoxCollider2D>();
    box->SetSize({0.75f, 0.9f});
    box->SetOffset({kHalfSpan, 0});
    miorrorBCollider = box;
}

void MirrorCO::FindCollisionsB() {
    FindCollisionsOf(miorrorBCollider.get());
}

bool MirrorCO::CanBePlaced() {
    FindCollisions();
    // The first query is judged before the second runs, since AnyColliderOn looks at the results
    // of the latest one.
    if (AnyColliderOn({"Collide", "NoPlacement"})) return false;
    FindCollisionsB();
    return !AnyColliderOn({"Collide", "NoPlacement"});
}

void MirrorCO::CursorObjectUpdate() {
    const Vector2 p = SnapPreview();
    const bool ok = CanBePlaced();
    TintPreview(ok);
    // Called outside the condition below, where a blocked spot would skip it.
    const bool click = PlaceGate();
    if (!ok || !click || !preview || !gm) return;
    const Vector3 at = preview->transform().position();
    if (!OnScreen({at.x, at.y}) || !gm->allowBlockPlace) return;
    PlaceBlockSound();
    SnapPlayerWhenInsideFloor();
    if (!mirrorPrefab) return;
    Mirror* pair[2] = {};
    for (int i = 0; i < 2; ++i) {
        const float dx = i == 0 ? -kHalfSpan : kHalfSpan;
        engine::GameObject* copy = engine::Instantiate(*mirrorPrefab, Vector3{p.x + dx, p.y, 0});
        if (bpc && bpc->blockContainer)
            copy->transform().SetParent(&bpc->blockContainer->transform(), true);
        pair[i] = copy->GetComponent<Mirror>();
    }
    if (pair[0] && pair[1]) {
        pair[0]->linked = pair[1];
        pair[1]->linked = pair[0];
    }
    DrawOneUnit();
}
