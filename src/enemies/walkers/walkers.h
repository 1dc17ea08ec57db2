#pragma once
// Ground enemies that walk back and forth, turning at walls, at other enemies and (most of them)
// at ledges. They differ in speed, in the obstacle probe they use and in one extra habit each: a
// walk/idle rhythm, steps driven by clip events, a stomp that only flattens, rotated stages.
#include "enemies/enemy.h"

namespace engine {
class TypeRegistry;
}

class EnemyWalking : public Enemy {
  public:
    float speed = 2;
    bool stopAtEdges = false;
    void States() override;
};

class EnemyToySoldier : public Enemy {
  public:
    float speed = 0.75f;
    float animationSpeed = 1;
    void Start() override;
    void States() override;
};

class EnemyTribe : public Enemy {
  public:
    Clip idle;
    float idleTimeMax = 1;
    float walkTime = 2;
    float timer = 0;
    float speed = 0.75f;
    float animationSpeed = 1;
    void Start() override;
    void States() override;
};

class EnemyChick : public Enemy {
  public:
    float speed = 2;
    bool dontFallOffEdge = false;
    void States() override;
};

class EnemyUnderwaterCat : public Enemy {
  public:
    float speed = 0.75f;
    float animationSpeed = 1;
    bool canMove = false;
    void Start() override;
    void States() override;
    // Frame events of the walk clip: the cat moves only between them.
    void Step() { canMove = true; }
    void StepStop() { canMove = false; }
};

class EnemyConstructionGuy : public Enemy {
  public:
    float speed = 2;
    float speedMod = 1;
    float extendedEdgeCheck = 0;
    Sound recover;
    bool useCheckEdgeTimeout = true;
    float edgeCheckTimeout = 0;
    float edgeCheckTimeoutTime = 0.12f;
    void Start() override;
    void States() override;
    // A stomp only flattens it until its squish clip ends.
    void Squish(engine::Transform* t) override;
};

class EnemySkello : public Enemy {
  public:
    float speed = 2;
    float speedMod = 1;
    engine::Vector2 rotatedVelocity;
    engine::Vector2 previousVel;
    bool rotating = false;
    bool collisionsBelow = false;
    bool collisionsSide = false;
    Sound reanimate;
    void Start() override;
    void States() override;
    void MoveEnemy() override;
    void Gravity() override;
    void Squish(engine::Transform* t) override;
    void Unsquish();
    // Takes its own-frame ground and wall flags from the world flags of the last move, by its
    // z angle snapped to the nearest quarter turn.
    void ReadOwnFrameFlags();
};

void RegisterWalkerTypes(engine::TypeRegistry& r);
