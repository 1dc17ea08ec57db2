#pragma once
// The birds: the crow flies straight, or sits watching the hero until it wakes, rises, hovers and
// dives on one line at where he was; the parrot flies the swimmers' wave, upright on a turning
// stage, and sleeps back on its start whenever its whole path is out of view.
#include "enemies/enemy.h"
#include "enemies/water/water.h"

class SinY;

namespace engine {
class TypeRegistry;
}

class EnemyCrow : public Enemy {
  public:
    float speed = 2;
    bool startPearched = false;
    Clip still, fly;
    engine::Ref<engine::GameObject> squishParticle;
    engine::Vector2 playerDir;
    float timer = 0;
    float flyAtSpeed = 0;
    float flyAtSpeedIncrease = 1;

    void Start() override;
    void States() override;
    void LateUpdate() override;
    void Squish(engine::Transform* t) override;
};

class EnemyParrot : public Enemy, public SineWave {
  public:
    engine::Bounds entireMovementBounds;
    engine::Ref<engine::Component> rotatingStage;
    engine::Ref<SinY> sinY;
    Sound unfreezeSound;
    bool turnOffWhenFar = true;
    engine::Vector2 startPt;
    bool startingPtSet = false;
    bool debug = false;

    void Start() override;
    void MoveEnemy() override;
    void States() override;
    void LateUpdate() override;
    void Freeze(bool water) override;
    void Unfreze() override;
    void SetToStartingPosition();
    void SinMovement(bool initial);

  private:
    engine::Transform* Container() const;
    bool HeroOff() const;
};

void RegisterBirdTypes(engine::TypeRegistry& r);
