#pragma once
// The first boss: a runner that charges the hero, jumps gaps, and meets a wall, a block or a
// ceiling with a high, slow breaking jump that ends in a butt-stomp breaking every placed block
// and throwing a standing hero up. Three stomps on its head start its defeat. It carries its own
// copy of the shared ship intro, fight intro and defeat.
#include <memory>
#include <string>

#include "enemies/enemy.h"

class BreakableObject;

class BossFirst : public Enemy {
  public:
    int hits = 3;
    float speed = 1.5f;
    Clip run, crouch, buttStomp, buttStompEnd, jump, springJump, landSoft, land, stand,
        lookAround, defeated, defeated2, quickCrouch;
    std::string defeatedBossCutscene = "Boss1Defeat";
    Sound defeatMusic, postDefeatMusic;
    engine::Ref<engine::GameObject> dizzyParticle;
    engine::Ref<engine::GameObject> breakParticle;
    Sound appearSound, bonkSound, defeatSound;
    bool breakJump = false;
    float facePlayerTimer = 2;
    float timer = 0;
    float jumpHeight = 2;
    float jumpVelocity = 3;
    float timeToJumpApex = 0.165f;
    float _jumpHeight = 2;
    float _timeToJumpApex = 0.33f;
    float valPerTile = 0.583f;
    float tileSize = 0.5f;
    float normalGravity = 0;
    int introJumps = 2;
    // The defeat ends by this timer too, landed or not.
    bool startDefeat = false;
    float defeatTimer = 5.5f;
    bool startedCutsceneLoad = false;

    BossFirst() = default;
    BossFirst(const BossFirst&) = default;

    void Start() override;
    void Spring(engine::Component* springRef) override;
    void States() override;
    void Squish(engine::Transform* t) override;

    void StartJump(bool breaking);
    void Jump();
    void CheckIfRunningToFar();
    void BreakAllPlacedBlocks();
    void BreakBlock(BreakableObject* bo);
    void PlayDefeatMusic();
    void CalculateJumpValues(bool useCustomVals, float t, float h);
    bool CheckForJumpOver();

  private:
    bool Landed() const { return collisions.below; }
    bool Playing(const Clip& clip) const;
    void CheerIfLanded();
    void LoadCutscene();
};
