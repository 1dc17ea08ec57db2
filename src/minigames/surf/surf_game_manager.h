#pragma once
// The surf game's round: 99 seconds in which fruit, ramps and obstacles come in from the right,
// faster as the round goes on; fruit and ramps score with a growing multiplier, wipeouts cost a
// growing penalty. When time is up the rider surfs off and the score goes into the table.
#include <memory>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine

class GameCursor;
class GameManager;
class MinigameMenu;
class MinigameMenuPlay;
class MinigameScores;
class Number;
class PlayerInputs;
class SurfFuzzle;

class SurfGameManager : public engine::Component {
  public:
    static inline engine::Ref<SurfGameManager> Instance;
    bool gameStarted = false;
    std::shared_ptr<engine::AudioClip> gameMusic;
    engine::Ref<Number> score;
    engine::Ref<Number> gameTimer;
    int fruitsCollected = 0;
    int jumpsHit = 0;
    int hitsTaken = 0;
    float pentatyMultiplier = 2;
    float multiplierPerFruit = 2;
    float multiplierPerJump = 2;
    bool hudHidden = false;
    bool gameOver = false;
    std::shared_ptr<engine::AudioClip> gameEndSound;
    float totalGameTime = 99;
    float gameTime = 0;
    float speedMultiplier = 1;
    float addedJumpSpeed = 1;
    float maxSpeedMultiplier = 2.5f;
    float timeToMaxSpeed = 99 * 0.85f;
    float maxSpeedTimer = 0;
    float controlLooseness = 1;
    float maxControlLooseness = 3;
    std::vector<engine::Ref<engine::GameObject>> spawnedStuff;
    std::vector<engine::Ref<engine::GameObject>> pickups;
    float pickupSpawnBase = 0;
    float pickupSpawnTimer = 0;
    float pickupSpawnTime = 1.5f;
    float pickupSawpnChance = 0.45f;
    float spawnX = 5;
    float minSpawnY = -3.5f;
    float maxSpawnY = 0.5f;
    std::vector<engine::Ref<engine::GameObject>> enemies;
    float enemySpawnerBase = 0.75f;
    float enemySpawnTimer = 0.75f;
    float enemySpawnTime = 1.5f;
    float enemySawpnChance = 0.33f;
    float minSpawnYEnemy = -3.25f;
    float maxSpawnYEnemy = 0.25f;
    float reduceSpawnTimerByMax = 0.6f;
    engine::Ref<engine::GameObject> surfingPoints;
    engine::Ref<GameManager> gm;
    engine::Ref<SurfFuzzle> fuzzle;
    engine::Ref<GameCursor> cursor;
    PlayerInputs* playerInputs = nullptr;  // owned by the input manager, which outlives scenes
    engine::Ref<MinigameMenuPlay> mgmPlay;
    engine::Ref<MinigameMenu> mgm;
    engine::Ref<MinigameScores> mgScores;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void GameStart();
    void GameEnd();
    void ResetGame();
    void ShowHud();
    void HideHud();
    void PickupSpawner();
    void EnemySpawner();
    // `pointOrigin` null: the rider.
    void AddPoints(bool fruit, int points, const engine::Vector3* pointOrigin = nullptr);
    void MakeSurfPoints(int points, engine::Vector3 pos);
    void HitPentalty(int pentalty);
    void ListenForPause();
    int Score() const;

  private:
    float SpeedShare() const;
    void Spawn(float& timer, float interval, float chance,
               const std::vector<engine::Ref<engine::GameObject>>& from, float minY, float maxY);
    void SetScore(int value);
};
