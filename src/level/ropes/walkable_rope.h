#pragma once
// The rope the player stretches with the walkable-rope tool: pinned between the press point and
// the cursor while the press is held, solid through a polygon collider rebuilt from its shape
// every step, sagging under a newly arrived hero and carrying him with the segment under him.
// Released, it stops being solid at once, hangs free and is destroyed 1.5 s later.
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/object.h"
#include "level/ropes/rope.h"
#include "tools/held/held_tool_links.h"

namespace engine {
class PolygonCollider2D;
}

class GameCursor;
class GameManager;
class Player;
class WalkableRopeCO;

class WalkableRope : public Rope, public ToolRope {
  public:
    engine::Vector2 startPos;
    bool released = false;
    float releaseDeathTime = 1.5f;
    float easeOfBalance = 1;
    bool easyFallOff = false;
    bool ropeSag = true;
    std::vector<engine::Vector2> colliderPts;
    float maxRopeDist = -1;
    engine::Ref<WalkableRopeCO> ropeCO;
    bool playerOnRope = false;
    int playerOnRopeLast = 0;
    bool newlyOnRope = false;
    engine::Vector2 lastMousePos;
    int indexPlayerPos = 0;
    engine::Vector2 playerSegmentPos;
    engine::Ref<GameCursor> cursor;
    engine::Ref<engine::PolygonCollider2D> col;
    engine::Ref<Player> player;
    engine::Ref<GameManager> gm;

    WalkableRope() = default;
    WalkableRope(const WalkableRope&) = default;

    void Start() override;
    void Update() override;
    void PostLateUpdate() override;
    void PreSimulate() override;
    void PostSimulate() override;
    void AttachToObjects() override;

    void Begin(CursorObject& tool, engine::Vector2 start) override;
    void Release() override;

  private:
    engine::Vector2 CursorAdjusted() const;
    // The segment under the hero is a valid index this step.
    bool CarrySegment() const;
};
