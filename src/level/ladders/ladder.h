#pragma once
// A ladder: a column of one-cell floors that the walking hero climbs when he crosses its centre
// line (or stands blocked against it). It scans which cells offer ground to step off onto and
// which cannot be left, chooses the way and the goal floor, and answers the hero's climb. A
// ladder that starts touching others in its column absorbs them and acts as one over the whole
// column, whatever order they were placed in.
#include <vector>

#include "core/links/hero_links.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/layers.h"
#include "engine/object/object.h"

namespace engine {
class BoxCollider2D;
}

class GameManager;
class Player;

// The way and goal the farthest-floor rule picks for a hero in cell `current` (which may lie
// outside the ladder). Pure, so the rule can be tested on its own.
struct LadderChoice {
    float climbDir = 0;
    int goalFloor = 0;
};
LadderChoice ChooseLadderGoal(const std::vector<bool>& floors, const std::vector<bool>& blocked,
                              int current);

class Ladder : public engine::Component, public HeroLadder {
  public:
    engine::LayerMask floorLayers;
    float ladderHeight = 4;
    std::vector<bool> floors;
    std::vector<bool> blockedFloors;
    std::vector<float> floorGroundHeight;
    float addedSpeed = 0;
    engine::Vector2 ladderExtend;
    std::vector<engine::Ref<Ladder>> connectingLadders;
    bool recalcFloors = false;
    engine::Ref<engine::BoxCollider2D> topFloorCollider;
    engine::Ref<Player> player;
    float climbDir = 0;
    float cooldown = 0.75f;
    float cooldownTimer = 0;
    float playerXSign = 0;
    int goalFloor = 0;
    engine::Ref<engine::BoxCollider2D> boxCollider2D;
    engine::Ref<GameManager> gm;

    Ladder() = default;
    Ladder(const Ladder&) = default;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& col) override;
    void OnTriggerStay2D(engine::Collider2D& col) override;
    void OnTriggerExit2D(engine::Collider2D& col) override;

    // The hero's climb.
    void PlayerGetOnLadder() override;
    engine::Vector2 GetGoalFloorPos() override;
    bool ReachedFloor(engine::Vector2 playerPos) override;
    bool GoalFloorBlockedCheck() override;
    void LeaveLadder() override;

    // The base point: the bottom of cell 0.
    engine::Vector2 Base() const;
    int Cells() const;
    float Grid() const;
    int GetCurrentFloor(engine::Vector2 pos) const;
    float ChooseClimbDirection(engine::Vector2 pos);

  private:
    void CheckForOtherLadders();
    void TransferPlayerToThisLadder(Ladder& oldLadder);
    void FindFloors();
    void NoHits(int i);
    float GetPlayerXSign(bool next) const;
    bool PlayerWithinXDist(float dist) const;
    void ChooseGoalFloor();
    Player* Hero() const;
    bool IsHero(const engine::Collider2D& col) const;
    void Track(Player& hero);
};
