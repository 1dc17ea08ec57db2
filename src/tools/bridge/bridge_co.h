#pragma once
// The bridge tool, and the builder and record of a built bridge. As the tool (the component of
// the bridge template that the placing controller calls) or as the builder inside a level's
// PlaceBridge, it drops a stake onto the ground per click and builds the bridge with the second:
// a deck collider on the second stake and a row of logs from the stake nearer the hero. Every
// stake is a copy of the template and so carries its own copy of this component; the second
// stake's copy is the bridge's record, which holds its logs and is cut once (DismantleLogs).
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/layers.h"
#include "engine/object/object.h"
#include "engine/time/routine.h"
#include "tools/placing/cursor_object.h"

namespace engine {
class GameObject;
class PolygonCollider2D;
class SpriteRenderer;
class Transform;
}  // namespace engine

class BridgeLog;

class BridgeCO : public CursorObject {
  public:
    engine::LayerMask groundLayers;
    bool firstStake = true;
    engine::Ref<engine::GameObject> bridgeLog;
    float logSpacing = 0.25f;
    engine::Ref<BridgeCO> builtBridgeRef;
    std::vector<engine::Ref<engine::SpriteRenderer>> logsr;
    std::vector<engine::Ref<BridgeLog>> logs;
    engine::Ref<engine::GameObject> firstStakeRef;

    void SubSetup() override;
    void CursorObjectUpdate() override;
    void End() override;

    bool CanBePlaced();
    bool PlaceSteak(engine::Vector2 placeLoc, engine::GameObject* tmpl);
    void BuildBridge(engine::Transform& stake);
    void AddLog(engine::SpriteRenderer* sr, BridgeLog* log);
    void ColorBridge(engine::Color color);
    void DismantleLogs();
    engine::Routine EndHiBridgeBreakjack();

    // On a record: the deck collider (null on a tool, a builder or a lone stake).
    engine::PolygonCollider2D* Deck() const { return deck_.get(); }

  private:
    engine::Ref<engine::PolygonCollider2D> deck_;
};

// The deck's four points in the second stake's frame for stakes at `a` (first) and `b`
// (second): a walkable slab, or a post when the stakes share an x or the line between them
// rises `maxSlopeAngle` degrees or more.
std::vector<engine::Vector2> BridgeDeckPoints(engine::Vector2 a, engine::Vector2 b,
                                              float maxSlopeAngle);
