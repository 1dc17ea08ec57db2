#pragma once
// The bee chase: a trigger holds the hero hopping in place until he walks into it, then shows
// him the swarm and sets it after him; the swarm keeps to the camera's left, never backs off
// and never passes the hero; each bee sways on a rhythm that keeps jittering.
#include <string>
#include <vector>

#include "core/movers/sin_x.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

class CameraMan;
class GameManager;
class LevelData;
class Player;
namespace engine {
class AnimationClip;
class TypeRegistry;
}  // namespace engine

class EnemySwarmBee : public SinX {
  public:
    float xAmpMin = 0.5f, xAmpMax = 1.25f;
    float xFreqMin = 4, xFreqMax = 6;
    float changeTimer = 0;
    float sinTimeGoal = 0;
    float sinTimeVelocity = 0;

    EnemySwarmBee() = default;
    EnemySwarmBee(const EnemySwarmBee&) = default;
    void Start() override;
    void Update() override;
    void Change();
};

class BeeHiveChaser : public engine::Component {
  public:
    engine::Ref<engine::GameObject> attachTo;  // the game camera
    engine::Vector3 offset{-5.25f, -1.25f, 5};
    bool useSnesModeOffset = true;
    engine::Vector3 snesModeOffset{-4, -1.25f, 5};
    float timer = 1;
    float totalTime = 0;
    float percent = 0;
    float maxSpeed = 5, minSpeed = 2.5f;
    bool initalAdvance = true;
    engine::Vector2 startingPos;
    engine::Vector3 pos;
    engine::Ref<GameManager> gm;
    engine::Ref<Player> player;

    BeeHiveChaser() = default;
    BeeHiveChaser(const BeeHiveChaser&) = default;
    void Start() override;
    void LateUpdate() override;
    void Position();
};

class HiveChaseTrigger : public engine::Component {
  public:
    engine::Ref<engine::GameObject> bees;
    engine::Vector3 moveBeesTo;
    std::vector<engine::Ref<HiveChaseTrigger>> otherSwarmTriggers;
    std::string state;
    std::shared_ptr<engine::AnimationClip> freakoutForever;
    engine::Ref<engine::GameObject> scaryBees;
    std::vector<engine::Ref<engine::GameObject>> futureCarts, futureTriggers;
    bool introMode = true;
    bool oncePer = false;
    bool camOn = false;
    engine::Ref<CameraMan> cameraMan;
    engine::Ref<GameManager> gm;
    engine::Ref<Player> player;
    engine::Ref<LevelData> levelData;
    engine::Ref<BeeHiveChaser> swarmMover;
    float timer = 0;

    HiveChaseTrigger() = default;
    HiveChaseTrigger(const HiveChaseTrigger&) = default;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void Trigger();
    void ReleaseCamera();

  private:
    void Freakout();
};

void RegisterBeeTypes(engine::TypeRegistry& r);
