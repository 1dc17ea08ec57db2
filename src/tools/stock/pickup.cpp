/*
 * Builds the bubble around a pickup at start, keeps it upright, and on the hero's touch hands the
 * tool, its icon and its count to the inventory. The inventory comes from the game manager, where
 * it enters itself on waking. Collecting may come before Start, so it looks up what it needs
 * again.
 */
#include "tools/stock/pickup.h"

#include "core/audio/audio_manager.h"
#include "core/manager/game_manager.h"
#include "engine/anim/animator.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "tools/placing/tool_links.h"
#include "tools/stock/pickup_numbers.h"
#include "tools/stock/tile_inventory.h"

void Pickup::Start() {
    sr = GetComponent<engine::SpriteRenderer>();
    collider = GetComponent<engine::BoxCollider2D>();
    if (collider) collider->isTrigger = true;
    SetInventory();
    if (PickupNumbers* n = numberRef.get()) {
        n->number = pickupNumber;
        n->UpdateNumber();
        // One above the bubble's 1000, so the digit is drawn over the bubble within the same
        // sorting layer.
        if (n->sr) n->sr->sortingOrder = 1001;
    }
    engine::GameObject* b = engine::GameObject::Create("Bubble");
    b->transform().SetParent(&transform(), false);
    b->transform().SetLocalPosition({0, 0, 0});
    auto* bsr = b->AddComponent<engine::SpriteRenderer>();
    bsr->sortingLayerName = "Front";
    bsr->sortingOrder = 1000;
    if (bubbleAnimation) b->AddComponent<engine::Animator>()->Play(bubbleAnimation, 1);
    bubble = b;
    engine::Transform* turning = ToolLevel::RotationContainer();
    rotatingStage = turning ? &turning->gameObject() : nullptr;
}

void Pickup::Update() {
    if (!rotatingStage) return;
    // Turning back by the container's own angle cancels it: with the container at 30 degrees, a
    // pickup directly inside it gets -30 and stands at 0.
    transform().SetLocalEulerAngles(rotatingStage->transform().localEulerAngles() * -1.0f);
}

void Pickup::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().CompareTag("Player")) Collect();
}

void Pickup::Collect() {
    // Further contacts before the object is gone must not add the tools twice.
    if (collected_) return;
    collected_ = true;
    if (!inventory) SetInventory();
    if (!sr) sr = GetComponent<engine::SpriteRenderer>();
    // Without an inventory nothing is gained, but the bubble still goes.
    if (TileInventory* inv = inventory.get())
        inv->GetTile(tilePrefab.get(), sr ? sr->sprite : nullptr, pickupNumber);
    GameManager* gm = GameManager::Instance.get();
    if (pickupSound && gm && gm->am) gm->am->Play(pickupSound, 1, 0, 0, 1, false, -1, false);
    engine::Destroy(&gameObject());
}

void Pickup::SetInventory() {
    GameManager* gm = GameManager::Instance.get();
    inventory = gm ? gm->inventory : nullptr;
}
