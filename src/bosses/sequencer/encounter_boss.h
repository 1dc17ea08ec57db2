#pragma once
// The trigger of an encounter level: the hero's first touch holds him and switches placing off,
// the boss plays its ship intro, the hero runs after it, and once he has dropped far enough
// below the boss's start (or 11 s have passed) the level is booked as complete and the boss
// scene is loaded.
#include <string>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

class CameraMan;
class Enemy;
class GameManager;
class Player;

class EncounterBoss : public engine::Component {
  public:
    engine::Ref<Enemy> boss;
    std::string state;
    std::string bossLevelName;
    float timer = 0;
    engine::Vector2 bossStartPos;
    engine::Ref<CameraMan> cameraMan;
    engine::Ref<Player> player;
    engine::Ref<GameManager> gm;

    EncounterBoss() = default;
    EncounterBoss(const EncounterBoss&) = default;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

  private:
    void GoToBattle();
};
