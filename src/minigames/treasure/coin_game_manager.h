#pragma once
// The treasure-cat game's round: 60 seconds in which thief cats run in from the side borders,
// more often and faster as the round goes on; the end tally counts what is left on the field,
// and the score goes into the scene's table. It keeps the minigame round protocol (the abandon
// flag, a round only on the start flag, the pause toggle).
#include <cstdint>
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
class InputManager;
class MiniGameEnd;
class MinigameMenu;
class MinigameMenuPlay;
class MinigameScores;
class MinigameTreasureList;
class Number;
class PlayerInputs;
class TreasureCat;

class CoinGameManager : public engine::Component {
  public:
    static inline engine::Ref<CoinGameManager> Instance;
    bool gameStarted = false;
    bool hudHidden = false;
    engine::Ref<engine::GameObject> cat;
    engine::Ref<engine::GameObject> coin, greenGem, blueGem, redGem;
    std::shared_ptr<engine::AudioClip> whistle, music;
    std::vector<engine::Ref<TreasureCat>> cats;
    engine::Ref<engine::GameObject> hitParticle;
    std::shared_ptr<engine::AudioClip> hitSound;
    int maxCats = 6;
    float catSpawnTimer = 0;
    float catSpawnChance = 0.0063f;
    float catChanceIncrease = 13.5f;
    float gameTime = 0;
    float gameSpeed = 1;
    float maxSpeed = 1.9f;
    engine::Ref<Number> gameTimer;
    bool gameEnd = false;
    engine::Ref<Number> scoreNum;
    int32_t score = 0;
    float newGameTime = 60;
    bool clickOccured = false;
    engine::Ref<MinigameTreasureList> treasureList;
    engine::Ref<GameManager> gm;
    engine::Ref<InputManager> im;
    PlayerInputs* playerInputs = nullptr;  // owned by the input manager, which outlives scenes
    engine::Ref<GameCursor> cursor;
    engine::Ref<MiniGameEnd> miniGameEnd;
    engine::Ref<MinigameMenu> mgm;
    engine::Ref<MinigameMenuPlay> mgmPlay;
    engine::Ref<MinigameScores> mgScores;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void HideHud();
    void ShowHud();
    void NewGame() { gameTime = 0; }
    void ResetGame();
    void ListenForPause();
    void DisplayTime();
    void DisplayScore();
    bool WasPressed();
    void SpawnCat();
    engine::Vector2 ChooseSpotOnBorder();
    void SetupCat(TreasureCat& c, float x, float y);
    // The chance that a new cat carries a treasure, with `onField` treasures registered.
    static float GemChance(int onField);
    // The spawn chance of this frame.
    float SpawnChance() const;

  private:
    void PressEffects();
};
