/*
 * On start, wires the manager, placing controller and player into the BridgeCO beside it, then has
 * it place the two stakes in order, steakOne first.
 */
#include "tools/bridge/place_bridge.h"

#include "core/manager/game_manager.h"
#include "engine/object/game_object.h"
#include "player/hero/player.h"
#include "tools/bridge/bridge_co.h"

void PlaceBridge::Start() { BuildBridge(); }

void PlaceBridge::BuildBridge() {
    bridge = GetComponent<BridgeCO>();
    if (!bridge) return;
    GameManager* gm = GameManager::Instance.get();
    bridge->gm = gm;
    bridge->bpc = gm ? gm->tilePlacer : nullptr;
    bridge->player = Player::Instance;
    const engine::Vector3 p = transform().position();
    const engine::Vector2 here{p.x, p.y};
    // The offsets add to the world position: an object at (3, 1) with steakOne (2, 0) puts the
    // stake at (5, 1).
    bridge->PlaceSteak(here + steakOne, bridgePrefab.get());
    bridge->PlaceSteak(here + steakTwo, bridgePrefab.get());
}
