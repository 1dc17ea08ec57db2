#pragma once
// A trigger on a boss (or a stage piece) that breaks every placed block it touches, through the
// boss's BossSceneBehavior when one is set, shakes the camera and tells a boss that counts
// broken blocks. With `dieIfCollide` it destroys itself (or its parent) after a break.
#include <memory>

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AudioClip;
}

class BossSceneBehavior;
class BreakableObject;
class GameManager;

// A boss that wants to hear of every block broken against it (the submarine counts them).
class BrickHitBoss {
  public:
    virtual ~BrickHitBoss() = default;
    virtual void HitBrick() = 0;
};

class BreakTouchedBlocks : public engine::Component {
  public:
    engine::Ref<BossSceneBehavior> bossBehavior;
    engine::Ref<engine::Component> subBoss;  // a BrickHitBoss, or empty
    engine::Ref<engine::GameObject> breakParticle;
    engine::Ref<engine::GameObject> impactParticle;
    float shakeVal = 4;
    float shakeTime = 0.25f;
    engine::Ref<engine::GameObject> selfDestructParticle;
    bool dieIfCollide = false;
    bool killParent = false;
    bool justBroke = false;
    std::shared_ptr<engine::AudioClip> explodeSound;
    engine::Ref<GameManager> gm;

    BreakTouchedBlocks() = default;
    BreakTouchedBlocks(const BreakTouchedBlocks&) = default;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void BreakBlock(BreakableObject* bo);
};
