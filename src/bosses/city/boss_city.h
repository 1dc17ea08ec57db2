#pragma once
// The city boss fights on a building of three floors. On each floor it runs to a barrel spot at
// one end and throws bouncing barrels at the hero, faster and higher floor by floor, and runs to
// the other end when the hero comes close. After the first stomp on the ground floor and the
// third in all on the middle floor it pounds the ground, a ladder drops, and it climbs to the
// next floor while the hero is held still. Ground pounds break every placed block; a boss away
// from the camera's height pounds every few seconds. The fourth stomp defeats it.
#include "bosses/city/floor_table.h"
#include "enemies/enemy.h"

namespace engine {
class BoxCollider2D;
class GameObject;
}  // namespace engine

class BossSceneBehavior;
class BreakableObject;
class LadderDrop;

class BossCity : public Enemy {
  public:
    int hits = 4;
    float speed = 2.2f;
    Clip throwBarrel, groundPound, run, crouch, jump, springJump, land, stand, lookAround, climbLadder;
    FloorTable<engine::Vector2> leftBarrels, rightBarrels;
    float gaolBarrelSide = 1;
    int level = 0;
    float checkPlayerDistTime = 0.5f;
    float timer = 0;
    float jumpHeight = 2;
    float jumpVelocity = 3;
    float timeToJumpApex = 0.165f;
    float _jumpHeight = 2;
    float _timeToJumpApex = 0.33f;
    float valPerTile = 0.583f;
    float tileSize = 0.5f;
    engine::Ref<engine::GameObject> barrel;
    FloorTable<float> barrelLevelPauses{3, 2, 0.75f};
    float postThrowPause = 0;
    engine::Ref<engine::BoxCollider2D> barrelCollider;
    float normalGravity = 0;
    engine::Ref<BossSceneBehavior> bossBehavior;
    Sound smashSnd;
    engine::Ref<LadderDrop> ladderDropA, ladderDropB;
    bool gotoLadderMode = false;
    bool waitforPlayer = false;
    float offscreenBashTimer = 5;
    Sound bossBonk;
    int introJumps = 2;
    bool everyOther = false;
    bool everyOtherOther = false;

    BossCity() = default;
    BossCity(const BossCity&) = default;

    void Awake() override;
    void Start() override;
    void Spring(engine::Component* springRef) override;
    void States() override;
    void Squish(engine::Transform* t) override;

    // Frame events of the throw and the ground pound.
    void ThrowBarrel();
    void Smash();

    void GroundPound();
    void StartJump();
    void Jump();
    void FaceBarrelGoal();
    bool ArriveAtBarrel();
    void FaceLadderGoal();
    bool ArriveAtLadder();
    void TeleoportPlayerToLadder();
    void HitHeadOnObjects();
    void HitSideObjects();
    engine::Vector2 GetGoalBarrels() const;
    void CalculateJumpValues(bool useCustomVals, float t, float h);
    void CheckIfRunningToFar();

    // Whether the hero is held still for the ladder.
    bool HeroFrozen() const { return heroFrozen_; }

  private:
    void JumpPhysics();
    LadderDrop* CurrentLadder() const;
    void FreezeHero(bool frozen);
    void BreakBlock(BreakableObject* bo);
    bool Playing(const Clip& clip) const;
    // The stomp; `fall` is the drop out of the view, which defeats in any state.
    void Hit(bool fall);
    bool heroFrozen_ = false;
};
