#pragma once
// The toy-factory boss: it runs back and forth between two x limits, breaking the placed blocks
// it runs into and bouncing off them. A stomp does not hurt it: it catches the hero and tosses
// him away, harder with each toss while he stays in the air. An elevator lowered onto it is held
// up for a while (its button out of work) and thrown back by flipping that button; the hero on
// the held elevator makes it crush the boss (PlatformCushBoss), which costs a hit and shortens
// the next hold. Four crushes defeat it.
#include "enemies/enemy.h"

namespace engine {
class GameObject;
}

class BossSceneBehavior;
class BreakableObject;
class RaisableWall;

class BossToy : public Enemy {
  public:
    int hits = 4;
    float speed = 2.2f;
    Clip holdPlatform, holdPlayer, throwWall, bounceBack, run, crouch, jump, land, idle, emote,
        unsquish;
    float unsquishTime = 0.75f;
    engine::Vector2 crushHeigh{1, 0.1f};
    float jumpHeight = 2;
    float jumpVelocity = 3;
    float timeToJumpApex = 0.165f;
    float _jumpHeight = 2;
    float _timeToJumpApex = 0.33f;
    float valPerTile = 0.583f;
    float tileSize = 0.5f;
    float holdPlatformTime = 3.5f;
    engine::Ref<engine::GameObject> wall;
    bool holdingWall = false;
    engine::Ref<engine::GameObject> holdWallSweat;
    Clip notWorkingButton;
    engine::Ref<engine::GameObject> outOfServiceSmoke;
    engine::Ref<RaisableWall> currentWall;
    bool currentWallDirOn = false;
    Sound bossSquish;
    float timer = 0;
    float normalGravity = 0;
    engine::Ref<BossSceneBehavior> bossBehavior;
    float runDir = 0;
    float leftSide = -6;
    float rightSide = 7;
    bool camOn = false;
    int introJumps = 2;
    float playerTossStrength = 1;

    BossToy() = default;
    BossToy(const BossToy&) = default;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void Spring(engine::Component* springRef) override;
    void States() override;
    void Squish(engine::Transform* t) override;

    // Frame event of `holdPlayer`.
    void TossPlayer();
    void TakeHit();
    bool HoldingThis(const engine::GameObject* t) const;
    void BreakAllBlocks();

    void CameraLookBetween(float percent);
    void ReleaseCamera();
    void StartJump(bool smallJump);
    void Jump(bool smallJump);
    void HitHeadOnObjects();
    bool HitSideObjects();
    void TossPlatform();
    void EnterBounceBack();
    void CheckWall();
    void CalculateJumpValues(bool useCustomVals, float t, float h);

  private:
    void JumpPhysics();
    void BreakBlock(BreakableObject* bo);
    bool Playing(const Clip& clip) const;
    // The hero was caught and not tossed yet.
    bool heroHeld_ = false;
};
