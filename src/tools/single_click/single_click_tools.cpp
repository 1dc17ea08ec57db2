/*
 * Moves each tool's preview to the snapped spot every frame, decides whether the spot is allowed,
 * and passes both to the shared tint-and-place step. The tools differ mainly in the layers that
 * refuse a spot. The balloon takes the tint, press and stock steps one by one, and the ladder
 * makes no collision test.
 */
#include "tools/single_click/single_click_tools.h"

#include "engine/render/sprite_renderer.h"
#include "tools/placing/block_place_controller.h"
#include "tools/placing/tool_links.h"

// Blocks

bool BlockCO::CanBePlaced() {
    FindCollisions();
    if (OnlyPlaceWhenSlowHeldRefuses()) return false;
    return !AnyColliderOn({"Collide", "NoPlacement", "PlayerNoPlaceBox", "Enemies"});
}

void BlockCO::CursorObjectUpdate() {
    const engine::Vector2 p = SnapPreview();
    TintAndPlace(p, CanBePlaced(), true);
}

// Berries

void CaterpillarBerryCO::Awake() {
    // The hook may be unset; then the berry is placed without being announced.
    if (ToolLevel::addBerry) ToolLevel::addBerry(transform());
}

bool CaterpillarBerryCO::CanBePlaced() {
    FindCollisions();
    if (OnlyPlaceWhenSlowHeldRefuses()) return false;
    return !AnyColliderOn({"Collide", "NoPlacement", "PlayerNoPlaceBox", "Enemies"});
}

void CaterpillarBerryCO::CursorObjectUpdate() {
    const engine::Vector2 p = SnapPreview();
    TintAndPlace(p, CanBePlaced(), true);
}

// Umbrellas

bool UmbrellaCO::CanBePlaced() {
    FindCollisions();
    return !AnyColliderOn({"Collide", "NoPlacement"});
}

void UmbrellaCO::CursorObjectUpdate() {
    const engine::Vector2 p = SnapPreview();
    TintAndPlace(p, CanBePlaced(), true);
}

// Drops

bool DropCO::CanBePlaced() {
    FindCollisions();
    if (AnyColliderOn({"Collide", "NoPlacement"})) return false;
    // Enemies refuse a drop only while the flag is cleared; solid and no-placement layers refuse
    // it either way.
    return allowPlaceOnEnemeis || !AnyColliderOn({"Enemies"});
}

void DropCO::CursorObjectUpdate() {
    const engine::Vector2 p = SnapPreview();
    TintAndPlace(p, CanBePlaced(), true);
}

// Balloons

bool BalloonCO::CanBePlaced() {
    FindCollisions();
    // A balloon already present refuses every spot, however free it is.
    return !AnyColliderOn({"Collide", "NoPlacement"}) && !ToolLevel::BalloonPresent();
}

void BalloonCO::CursorObjectUpdate() {
    const engine::Vector2 p = SnapPreview();
    if (!CanBePlaced()) {
        TintPreview(false);
        // The touch test inside the press gate still shows or hides the preview.
        PlaceOnPress();
        return;
    }
    TintPreview(true);
    // The press gate comes before the stock test, so its touch handling also runs with an empty
    // stock.
    if (PlaceOnPress() && HasStock()) PlaceHere(p, true);
}

// Ladders

void LadderCO::SubSetup() {
    // The preview takes the sorting layer and order of the ladder template, so it is drawn at the
    // depth the placed ladder will have. If either renderer is missing, the preview keeps its own
    // sorting.
    previewSr = preview ? preview->GetComponent<engine::SpriteRenderer>() : nullptr;
    engine::GameObject* ladder = bpc ? bpc->platform.get() : nullptr;
    auto* own = ladder ? ladder->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (previewSr && own) {
        previewSr->sortingLayerName = own->sortingLayerName;
        previewSr->sortingOrder = own->sortingOrder;
    }
}

void LadderCO::CursorObjectUpdate() {
    const engine::Vector2 p = SnapPreview();
    // The spot is passed as allowed without any check here.
    TintAndPlace(p, true, false);
}
