#pragma once
// The manager of the block-and-marble game: it starts a round when the start menu says so, drops
// a marble into the tube whenever its countdown runs out (faster and faster), loses the round
// when the fifth marble arrives and then enters the score into the scene's table.
#include <memory>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AudioClip;
class GameObject;
class SpriteRenderer;
}  // namespace engine

class GameManager;
class GameOverText;
class MinigameMenu;
class MinigameMenuPlay;
class MinigameScores;
class Number;
class PlayerInputs;
class TetrisBlockGroup;
class TetrisMarble;

class BlockLibrary : public engine::Component {
  public:
    static inline engine::Ref<BlockLibrary> Instance;

    bool gameStarted = false;
    std::shared_ptr<engine::AudioClip> gameMusic;
    engine::Ref<TetrisBlockGroup> activeGroup;
    std::vector<engine::Ref<engine::GameObject>> blocks;
    engine::Ref<engine::GameObject> marble;
    engine::Vector2 marbleSpawnLocation;
    float marbleSpawnTimer = 0;
    engine::Ref<Number> timerNumber;
    int lastNum = 0;
    std::vector<engine::Ref<TetrisMarble>> marbles;
    std::vector<engine::Ref<engine::SpriteRenderer>> tubeLevels;
    std::vector<engine::Ref<engine::GameObject>> placedBlocks;
    bool resettingTimer = false;
    float marbleSpawnMaxTime = 5;
    float marbleSpawnMinTime = 0.95f;
    float percentPerMarble = 0.013f;
    float speedPercent = 0;
    std::shared_ptr<engine::AudioClip> spawnMarbleSound;
    std::shared_ptr<engine::AudioClip> looseSound;
    std::shared_ptr<engine::AudioClip> timerTick;
    std::shared_ptr<engine::AudioClip> showScoreSound;
    engine::Ref<GameOverText> gameOverText;
    bool gameOver = false;
    float gameOverTime = 4.5f;
    float gameOverTimer = 0;
    engine::Ref<Number> score;
    engine::Ref<GameManager> gm;
    engine::Ref<MinigameMenu> mgm;
    engine::Ref<MinigameMenuPlay> mgmPlay;
    engine::Ref<MinigameScores> mgScores;
    PlayerInputs* playerInputs = nullptr;  // owned by the input manager, which outlives scenes

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ClearGame();
    void TubeLights();
    void ResetGame();
    void ResetTimer();
    void ReduceTimer() {}
    void SpawnMarble();
    engine::GameObject* GetBlock();
    void Loose();
    void ListenForPause();
    // The countdown after a drop at pace `percent`: the blend from the longest to the shortest
    // wait, rounded up to a whole second.
    static float Countdown(float maxTime, float minTime, float percent);

  private:
    engine::Routine DropSequence();
    void MoveTimer(bool shown);
    engine::RoutineHandle drop_;
    bool timerShown_ = true;
};
