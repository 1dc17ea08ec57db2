#pragma once
// The game of a minigame scene until its own manager is built: a round of `roundTime` seconds in
// which every press (click, A button or tap) scores a point. It keeps the round protocol every
// minigame manager keeps: the abandon flag first, a round only on the start flag and only when
// none runs, the pause toggle while one runs, and at the round's end the score into the scene's
// table (shown, with the menu music), or, without a table, the game-over caption and the menu.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine

class GameManager;
class GameOverText;
class InputManager;
class MinigameMenu;
class MinigameMenuPlay;
class Number;
class PlayerInputs;

class StandInMinigame : public engine::Component {
  public:
    float roundTime = 10;
    float roundTimer = 0;
    int32_t points = 0;
    // "menu" (no round), "round", or "gameOver" (the caption is falling).
    std::string state = "menu";
    // Shown at the origin while a round runs.
    engine::Ref<engine::GameObject> board;
    engine::Ref<Number> pointsNumber;
    engine::Ref<Number> timeNumber;
    engine::Ref<GameOverText> gameOverText;
    float gameOverWait = 1;
    float gameOverTimer = 0;
    std::shared_ptr<engine::AudioClip> roundMusic;
    std::shared_ptr<engine::AudioClip> pointSound;
    engine::Ref<MinigameMenu> mgm;
    engine::Ref<MinigameMenuPlay> mgmPlay;
    engine::Ref<GameManager> gm;
    engine::Ref<InputManager> im;
    PlayerInputs* playerInputs = nullptr;  // owned by the input manager, which outlives scenes

    void Start() override;
    void Update() override;

    // Start pauses into the minigame pause menu, and resumes from it; on a keyboard Escape
    // pauses too (in the menu it backs out as the B button does).
    void ListenForPause();
    void StartRound();
    void EndRound();
    // Back to the state before a round.
    void ResetRound();

  private:
    bool boardHidden_ = true;
};
