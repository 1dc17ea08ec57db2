/*
 * Plays a timed round in which presses score points. Update works as a small state machine: the
 * menu state waits for the play entry's flag, the round state counts presses and time, and the
 * game-over state waits for the caption before the menu returns. StartRound, EndRound and
 * ResetRound move between the states and show or hide the board to match.
 */
#include "minigames/frame/stand_in_game.h"

#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/input/input_manager.h"
#include "core/input/player_inputs.h"
#include "core/manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/time/time.h"
#include "minigames/frame/minigame_entries.h"
#include "minigames/frame/minigame_menu.h"
#include "minigames/frame/panel.h"
#include "minigames/scores/minigame_scores.h"
#include "minigames/scores/score_effects.h"
#include "text/hud/number.h"

void StandInMinigame::Start() {
    mgm = MinigameMenu::Instance;
    mgmPlay = MinigameMenuPlay::Instance;
    gm = GameManager::Instance;
    im = InputManager::Instance;
    playerInputs = im ? im->playerInputs.get() : nullptr;
    if (engine::GameObject* b = board.get()) {
        // The flag starts out true, which would make Hide return at once; false lets it move the
        // board away from the origin side.
        boardHidden_ = false;
        minigame_panel::Hide(b->transform(), boardHidden_);
    }
}

void StandInMinigame::Update() {
    MinigameMenu* menu = mgm.get();
    MinigameMenuPlay* play = mgmPlay.get();
    if (!menu || !play) return;
    // Tested ahead of the states, so a round can be abandoned during a pause or the game-over
    // wait.
    if (menu->endGameRequest) {
        menu->endGameRequest = false;
        ResetRound();
    }
    if (state == "menu") {
        if (play->readyForPlay) {
            // Cleared as it is used, so one activation starts one round. A flag raised in another
            // state waits until the state is menu again.
            play->readyForPlay = false;
            StartRound();
        }
        return;
    }
    if (state == "gameOver") {
        const GameOverText* caption = gameOverText.get();
        // gameOverWait is counted from the end of the bounce, not from the end of the round.
        if (caption && caption->bouncing) return;
        gameOverTimer -= engine::Time::deltaTime;
        if (gameOverTimer > 0) return;
        ResetRound();
        menu->Show(false);
        menu->PlayMenuMusic();
        return;
    }
    // Must come before the pause test below, or this method could not resume a paused round.
    ListenForPause();
    const GameManager* g = gm.get();
    if (!g || g->pause) return;
    const bool press =
        (im && im->IsTouch(TouchPhase::Began, false)) ||
        (playerInputs && (playerInputs->Click.WasPressed() || playerInputs->AButton.WasPressed()));
    if (press) {
        ++points;
        if (g->am) g->am->Play(pointSound, 1, 0, 0, 1, false, -1, false);
    }
    // Runs after the press is counted, so a press in the last frame still scores.
    roundTimer -= engine::Time::deltaTime;
    if (Number* n = pointsNumber.get()) n->number = points;
    // Rounds up: 9.2 seconds left shows 10, and 0 appears only once the time has run out. fmax
    // keeps a negative rest from showing.
    if (Number* n = timeNumber.get())
        n->number = static_cast<int>(std::ceil(std::fmax(roundTimer, 0)));
    if (roundTimer <= 0) EndRound();
}

void StandInMinigame::ListenForPause() {
    GameManager* g = gm.get();
    if (!g || !playerInputs) return;
    const bool start =
        playerInputs->Start.WasPressed() || (playerInputs->Escape.WasPressed() && !g->pause);
    if (!start) return;
    if (!g->pause)
        g->PauseGame(false, true);
    else
        g->ResumeGame();
}

void StandInMinigame::StartRound() {
    state = "round";
    points = 0;
    roundTimer = roundTime;
    if (Number* n = pointsNumber.get()) n->number = 0;
    if (Number* n = timeNumber.get()) n->number = static_cast<int>(std::ceil(roundTime));
    if (engine::GameObject* b = board.get()) minigame_panel::Show(b->transform(), boardHidden_);
    if (GameManager* g = gm.get(); g && g->am) g->am->PlayBMG(roundMusic, true, 1, true);
}

void StandInMinigame::EndRound() {
    if (MinigameScores* table = MinigameScores::Instance.get()) {
        table->AddScore(points);
        table->Show(false);
        if (MinigameMenu* m = mgm.get()) m->PlayMenuMusic();
        ResetRound();
        return;
    }
    if (GameOverText* caption = gameOverText.get()) {
        if (engine::GameObject* b = board.get()) minigame_panel::Hide(b->transform(), boardHidden_);
        state = "gameOver";
        gameOverTimer = gameOverWait;
        caption->Begin();
        return;
    }
    ResetRound();
    if (MinigameMenu* m = mgm.get()) m->Show(false);
}

void StandInMinigame::ResetRound() {
    state = "menu";
    roundTimer = 0;
    // Does nothing when the board is already hidden, as after the game-over path.
    if (engine::GameObject* b = board.get()) minigame_panel::Hide(b->transform(), boardHidden_);
    if (GameOverText* caption = gameOverText.get()) caption->Reset();
}
