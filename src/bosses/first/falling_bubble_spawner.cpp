/*
 * Drops a bubble on a new falling carrier when the hero is inside the bounds, the cooldown has run
 * out and the stock is low. Update passes these gates in order, clears carriers that are gone, and
 * calls Drop, which picks a free point and a template at random. The lists dropped and droppedPt
 * run in parallel, entry i of one belonging to entry i of the other, so they must grow and shrink
 * together.
 */
#include "bosses/first/falling_bubble_spawner.h"

#include <algorithm>

#include "bosses/first/falling_bubble_pickup.h"
#include "core/manager/game_manager.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/time/time.h"
#include "player/hero/player.h"
#include "tools/stock/pickup.h"
#include "tools/stock/tile_inventory.h"

using engine::Vector2;

void FallingBubbleSpawner::Start() {
    GameManager* gm = GameManager::Instance.get();
    inventory = gm ? gm->inventory.get() : nullptr;
    player = Player::Instance.get();
}

std::vector<Vector2> FallingBubbleSpawner::FreePoints() const {
    std::vector<Vector2> free;
    // Points are matched by value, so two equal entries in dropPoints are both held by one bubble.
    for (Vector2 p : dropPoints)
        if (std::find(droppedPt.begin(), droppedPt.end(), p) == droppedPt.end()) free.push_back(p);
    return free;
}

void FallingBubbleSpawner::Update() {
    if (initalPause > 0) {
        initalPause -= engine::Time::deltaTime;
        return;
    }
    if (!player) player = Player::Instance.get();
    Player* hero = player.get();
    active = hero && activeBounds.Contains(Vector2(hero->transform().position()));
    // Outside the area the cooldown stands still and lost carriers stay listed until the hero is
    // back.
    if (!active) return;
    // Walking from the back keeps the indexes still to be visited valid after an erase.
    for (int i = static_cast<int>(dropped.size()) - 1; i >= 0; --i)
        if (!dropped[i]) {
            dropped.erase(dropped.begin() + i);
            droppedPt.erase(droppedPt.begin() + i);
        }
    cooldownTimer -= engine::Time::deltaTime;
    if (cooldownTimer > 0) return;
    // The cooldown restarts before the stock is checked, so a refused drop also waits the full
    // time, 3 seconds by default.
    cooldownTimer = cooldown;
    if (!inventory)
        if (GameManager* gm = GameManager::Instance.get()) inventory = gm->inventory.get();
    TileInventory* inv = inventory.get();
    // No inventory counts as a stock of 0. With the default limit of 2, a stock of 2 still drops
    // and 3 does not.
    int stock = inv ? inv->GetTotalTilesInInventory() : 0;
    if (stock <= minBricksForDrop && static_cast<int>(dropped.size()) < maxBublesAllowed) Drop();
}

void FallingBubbleSpawner::Drop() {
    // Drawn among the free points only: with every point taken (or none, or no bubble to drop)
    // there is nothing to drop this time.
    std::vector<Vector2> free = FreePoints();
    std::vector<engine::GameObject*> templates;
    for (const auto& b : bubbles)
        if (b) templates.push_back(b.get());
    if (free.empty() || templates.empty()) return;
    // Using the result as an index relies on Range leaving out its upper bound.
    Vector2 at = free[engine::Random::Range(0, static_cast<int>(free.size()))];
    engine::GameObject* carrier = engine::GameObject::Create("Falling Bubble");
    carrier->transform().SetPosition({at.x, at.y, 0});
    carrier->AddComponent<engine::BoxCollider2D>();
    auto* body = carrier->AddComponent<FallingBubblePickup>();
    body->collisionMask = bubbleCollisionMask;
    dropped.emplace_back(carrier);
    droppedPt.push_back(at);
    engine::GameObject* tmpl = templates[engine::Random::Range(0, static_cast<int>(templates.size()))];
    engine::GameObject* bubble = engine::Instantiate(*tmpl, engine::Vector3(at.x, at.y, 0),
                                                     engine::Quaternion::identity());
    if (auto* pickup = bubble->GetComponent<Pickup>()) pickup->pickupNumber = numBricks;
    bubble->transform().SetParent(&carrier->transform(), true);
}
