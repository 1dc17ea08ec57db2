/*
 * Runs a round as a small state machine in Update: waiting for the menu, playing, then showing the
 * loss until its timer ends. While playing, a countdown at zero starts DropSequence, which adds a
 * marble and sets the next countdown. `resettingTimer` ties the two together, since the countdown
 * stays at zero while the sequence runs. The number of marbles in the list drives the tube lights,
 * the ticking and the loss, so removed marbles are cleared out before it is used.
 */
#include "minigames/blocks/block_library.h"

#include <algorithm>
#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/input/input_manager.h"
#include "core/input/player_inputs.h"
#include "core/manager/game_manager.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "minigames/blocks/tetris_block_group.h"
#include "minigames/blocks/tetris_marble.h"
#include "minigames/frame/minigame_entries.h"
#include "minigames/frame/minigame_menu.h"
#include "minigames/scores/minigame_scores.h"
#include "minigames/scores/score_effects.h"
#include "text/hud/number.h"

// The first instance stays; a later one destroys its own game object and leaves `Instance` alone.
void BlockLibrary::Awake() {
    if (Instance && Instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
}

void BlockLibrary::OnDestroy() {
    // The check keeps a discarded duplicate from clearing the reference to the instance in use.
    if (Instance.get() == this) Instance = nullptr;
}

void BlockLibrary::Start() {
    gm = GameManager::Instance;
    mgm = MinigameMenu::Instance;
    mgmPlay = MinigameMenuPlay::Instance;
    mgScores = MinigameScores::Instance;
    if (InputManager* in = InputManager::Instance.get()) playerInputs = in->playerInputs.get();
    timerShown_ = true;  // as authored; ClearGame moves it out of view
    ClearGame();
}

// With 5 and 0.95 seconds, a percent of 0.5 gives 2.975, rounded up to 3. Percents above 1 are
// held at the shortest wait, here 0.95 rounded up to 1.
float BlockLibrary::Countdown(float maxTime, float minTime, float percent) {
    const float t = std::clamp(percent, 0.0f, 1.0f);
    return std::ceil(maxTime + (minTime - maxTime) * t);
}

void BlockLibrary::MoveTimer(bool shown) {
    // The number is shifted by a relative 3 units, so asking twice for the same state must do
    // nothing or it would drift away.
    if (shown == timerShown_) return;
    timerShown_ = shown;
    if (Number* n = timerNumber.get()) {
        engine::Vector3 p = n->transform().position();
        p.y += shown ? -3.0f : 3.0f;
        n->transform().SetPosition(p);
    }
}

void BlockLibrary::ClearGame() {
    for (auto& b : placedBlocks)
        if (engine::GameObject* go = b.get()) engine::Destroy(go);
    placedBlocks.clear();
    for (auto& m : marbles)
        if (TetrisMarble* marbleObj = m.get()) engine::Destroy(&marbleObj->gameObject());
    marbles.clear();
    // A piece in the hand goes with the board and the tube.
    if (TetrisBlockGroup* piece = activeGroup.get()) engine::Destroy(&piece->gameObject());
    activeGroup = nullptr;
    // A drop under way belongs to the round that is being cleared.
    StopRoutine(drop_);
    // The stopped routine can no longer lower this flag itself; left up, it would keep Update from
    // ever starting another drop.
    resettingTimer = false;
    marbleSpawnTimer = 0;
    TubeLights();
    MoveTimer(false);
}

void BlockLibrary::TubeLights() {
    // With two marbles, the lights at index 0 and 1 are on and the rest are off.
    for (size_t i = 0; i < tubeLevels.size(); ++i)
        if (engine::SpriteRenderer* r = tubeLevels[i].get()) r->SetEnabled(i < marbles.size());
}

void BlockLibrary::ResetGame() {
    gameOver = false;
    gameStarted = false;
    if (Number* n = score.get()) n->number = 0;
    if (GameOverText* t = gameOverText.get()) t->Reset();
    ClearGame();
}

void BlockLibrary::Update() {
    GameManager* g = gm.get();
    // While paused, just the pause buttons are read, which leaves the player a way to resume.
    if (g && g->pause) {
        ListenForPause();
        return;
    }
    MinigameMenu* menu = mgm.get();
    MinigameMenuPlay* play = mgmPlay.get();
    // An end request is handled before the start check and also drops a pending start, so the same
    // frame cannot begin a new round.
    if (menu && menu->endGameRequest) {
        menu->endGameRequest = false;
        if (play) play->readyForPlay = false;
        ResetGame();
    }
    if (!gameStarted) {
        if (play && play->readyForPlay) {
            play->readyForPlay = false;
            gameStarted = true;
            MoveTimer(true);
            if (g && g->am) g->am->PlayBMG(gameMusic, true, 1, true);
        }
        return;
    }
    if (gameOver) {
        gameOverTimer -= engine::Time::deltaTime;
        if (gameOverTimer < 0) {
            if (g && g->am) g->am->Play(showScoreSound, 1, 0, 0, 1, false, -1, false);
            // The score has to be read before ResetGame sets it back to 0.
            const int points = score ? score->number : 0;
            if (MinigameScores* table = mgScores.get()) {
                table->AddScore(points);
                table->Show(false);
            }
            if (menu) menu->PlayMenuMusic();
            ResetGame();
        }
        return;
    }
    // A marble marked for destruction may still be referenced, so both cases are dropped;
    // otherwise it would count toward the five that lose the round.
    marbles.erase(std::remove_if(marbles.begin(), marbles.end(),
                                 [](const engine::Ref<TetrisMarble>& m) {
                                     return !m || m->gameObject().destroyRequested();
                                 }),
                  marbles.end());
    // An empty tube cuts the countdown short, and the next marble is sent right away.
    if (marbles.empty()) marbleSpawnTimer = 0;
    TubeLights();
    marbleSpawnTimer = std::max(0.0f, marbleSpawnTimer - engine::Time::deltaTime);
    const int shown = static_cast<int>(std::ceil(marbleSpawnTimer));
    if (Number* n = timerNumber.get()) n->number = shown;
    // Compares whole seconds, so the tick sounds once per change of the shown number, not every
    // frame. It is quieter and lower with three marbles than with four.
    if (shown != lastNum) {
        if (g && g->am) {
            if (marbles.size() == 3) g->am->Play(timerTick, 0.15f, 0, 0, 0.75f, false, -1, false);
            if (marbles.size() == 4) g->am->Play(timerTick, 0.6f, 0, 0, 1, false, -1, false);
        }
        lastNum = shown;
    }
    // The exact comparison works because the countdown is clamped to 0 above. The flag lets one
    // sequence run at a time.
    if (marbleSpawnTimer == 0 && !resettingTimer) {
        resettingTimer = true;
        ResetTimer();
    }
    ListenForPause();
}

void BlockLibrary::ResetTimer() { drop_ = StartRoutine(DropSequence()); }

engine::Routine BlockLibrary::DropSequence() {
    co_await engine::WaitForSecondsRealtime(0.25f);
    // No marble arrives while the game is paused, nor after the round has ended.
    co_await engine::WaitWhile([this] {
        const GameManager* g = gm.get();
        return g && g->pause;
    });
    // The round may have ended during the waits, so this is checked again before a marble is made.
    if (!gameStarted || gameOver) {
        resettingTimer = false;
        co_return;
    }
    if (GameManager* g = gm.get(); g && g->am)
        g->am->Play(spawnMarbleSound, 1, 0, 0, 1, false, -1, false);
    SpawnMarble();
    co_await engine::WaitForSecondsRealtime(1);
    // The wait is worked out before the pace is raised, so a pace of 0 gives the full
    // `marbleSpawnMaxTime`.
    marbleSpawnTimer = Countdown(marbleSpawnMaxTime, marbleSpawnMinTime, speedPercent);
    speedPercent += percentPerMarble;
    resettingTimer = false;
    if (Number* n = timerNumber.get()) n->number = static_cast<int>(marbleSpawnTimer);
}

// Returns null when there are no pieces to choose from; SpawnMarble then leaves the marble empty.
engine::GameObject* BlockLibrary::GetBlock() {
    if (blocks.empty()) return nullptr;
    return blocks[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(blocks.size())))].get();
}

void BlockLibrary::SpawnMarble() {
    engine::GameObject* tmpl = marble.get();
    if (!tmpl) return;
    engine::GameObject* go =
        engine::Instantiate(*tmpl, {marbleSpawnLocation.x, marbleSpawnLocation.y, 0});
    TetrisMarble* m = go ? go->GetComponent<TetrisMarble>() : nullptr;
    if (!m) return;
    if (engine::GameObject* piece = GetBlock()) m->ContainBlock(*piece);
    marbles.emplace_back(m);
    // The marble is already in the list here, so the fifth one ends the round as it arrives.
    if (marbles.size() == 5) Loose();
}

// The early return keeps a second call from replaying the sound and restarting the timer that
// Update counts down.
void BlockLibrary::Loose() {
    if (gameOver) return;
    gameOver = true;
    if (GameManager* g = gm.get(); g && g->am) g->am->Play(looseSound, 1, 0, 0, 1, false, -1, false);
    if (GameOverText* t = gameOverText.get()) t->Begin();
    gameOverTimer = gameOverTime;
}

void BlockLibrary::ListenForPause() {
    GameManager* g = gm.get();
    if (!g || !playerInputs) return;
    // Start both pauses and resumes, while Escape can only pause.
    const bool start =
        playerInputs->Start.WasPressed() || (playerInputs->Escape.WasPressed() && !g->pause);
    if (!start) return;
    if (!g->pause)
        g->PauseGame(false, true);
    else
        g->ResumeGame();
}
