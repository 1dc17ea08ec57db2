#pragma once
// The spooky levels' ghosts, which the lanterns' light drives off. A hunter ghost waits unseen
// until the hero comes close, fades in and chases him; a spook circles a centre with the other
// members of its ring, which its leader makes and wakes while the ring is in view. Lit, both
// shudder, flee, fade out and are gone. The ghost-cat emitter lets rising cats go on a cycle of
// intervals while the hero is inside its area.
#include <string>
#include <vector>

#include "enemies/enemy.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

class GameCamera;
namespace engine {
class TypeRegistry;
}

// What lit ghosts share: the shudder, the flight and the fades.
class GhostEnemy : public Enemy {
  public:
    Clip hitWithLightClip, fleeClip;
    Sound fleeAudioClip;
    float fleeSpeed = 4.5f;
    float distToPlayer = 0;
    engine::Vector2 dirToPlayer;
    bool fullyActive = false;
    engine::Color transparent{1, 1, 1, 0};
    float colorChangeTimer = 0;
    bool becomingVisible = true;
    bool colorShiftComplete = true;
    float shake = -1;
    float fleeTime = 0.75f;

    void GetDirToPlayer();
    void TransparencyShift();
    void SetColor(engine::Color c);
    engine::Color CurrentColor() const;

  protected:
    // The light's effect on a ghost in "normal".
    void Lit();
    // "touchedByLight" and "flee".
    void LitStates();
    void Flee();
};

class EnemyHunterGhost : public GhostEnemy {
  public:
    Sound engagueAudioClip;
    float startSpeed = 1;
    float maxSpeed = 2.5f;
    float range = 8;
    float speed = 1;
    float timeToMaxSpeed = 3;
    float maxSpeedTimer = 0;
    float fullyActiveTimer = 0.5f;
    bool inRange = false;

    void Start() override;
    void States() override;
    void GostLight(engine::Transform* light) override;
    void TransparencyBasedOnDist();
};

class EnemySpook : public GhostEnemy {
  public:
    bool faceMoveDir = true;
    float degPerSec = 30;
    float circleRadius = 2;
    float startAngle = 90;
    float angle = 0;
    int totalGhosts = 1;
    float angleSpacing = 30;
    float addedActivateRadius = 0;
    engine::Bounds activateBounds;
    engine::Bounds camBounds;
    bool dontHurtPlayer = false;
    bool creditsMode = false;
    float startAngleOffset = 0;
    engine::Ref<engine::GameObject> centerObj;
    bool leaderGhost = true;
    std::vector<engine::Ref<EnemySpook>> spooks;
    engine::Ref<GameCamera> cam;
    int rotating = 0;
    float lastRot = 0;

    void Start() override;
    void LateUpdate() override;
    void States() override;
    void GostLight(engine::Transform* light) override;

    engine::Vector2 CenterPt() const;
    void UpdateBounds();
    void MoveInCircle();

  private:
    // The stage the ring turns with: the rotating level's container, else the spook's parent.
    engine::Transform* Stage() const;
    // Watches the stage while the hero is switched off; true while nothing else may happen.
    bool WatchStage();
    void SetFullyActive(bool on);
    bool lastRotSampled_ = false;
};

class EnemyGhostCat : public engine::Component {
  public:
    engine::Vector2 speed;
    float offscreenY = 0;

    EnemyGhostCat() = default;
    EnemyGhostCat(const EnemyGhostCat&) = default;
    void Update() override;
};

class EnemyGhostCatEmittor : public engine::Component {
  public:
    engine::Ref<engine::GameObject> ghostCat;
    std::vector<float> frequencies;
    engine::Rect activeBounds;  // world: minimum corner and size
    float initial = -1;
    float catVanishHeight = 10;
    float catSpeed = 1;
    int current = 0;
    float timer = 0;
    bool activated = false;
    engine::Ref<Player> player;
    engine::Bounds playerBounds;

    EnemyGhostCatEmittor() = default;
    EnemyGhostCatEmittor(const EnemyGhostCatEmittor&) = default;
    void Start() override;
    void Update() override;
    bool AcivateCheck();
    void MakeCat();
};

void RegisterGhostTypes(engine::TypeRegistry& r);
