#pragma once
// The camera of a boss scene: held on the boss through the fight intro, then looking between
// boss and hero, halfway while they are close and towards the hero as they draw apart.
// BossCameraSetup2 also hides the hero until he falls in, and hands the camera back to the hero
// once the intro ends.
#include "engine/object/component.h"
#include "engine/object/object.h"

class CameraMan;
class Enemy;
class Player;

class BossCameraSetup : public engine::Component {
  public:
    engine::Ref<CameraMan> cameraMan;
    engine::Ref<engine::GameObject> boss;
    engine::Ref<engine::GameObject> playerRef;
    float percent = 0.5f;
    float closePercent = 0.5f;
    float farPercent = 0.1f;
    float maxDist = 10;
    float deadzone = 3;
    bool introMode = true;
    engine::Ref<Enemy> bossEnemy;
    engine::Ref<Player> player;

    BossCameraSetup() = default;
    BossCameraSetup(const BossCameraSetup&) = default;

    void Awake() override;
    void Start() override;
    void Update() override;

    // The look-between share for boss and hero `distance` units apart horizontally.
    static float ShareAt(float distance, float closePercent, float farPercent, float deadzone,
                         float maxDist);

  protected:
    // The rig at the boss, 2 units to its left, with the hold cleared.
    void HoldOnBoss();
    // One frame of the intro hold; false once the intro is over.
    bool IntroStep();
};

class BossCameraSetup2 : public BossCameraSetup {
  public:
    bool active = true;

    BossCameraSetup2() = default;
    BossCameraSetup2(const BossCameraSetup2&) = default;

    void Awake() override;
    void Start() override;
    void Update() override;
    virtual void IntroEnd();

  private:
    bool introEnded_ = false;
};
