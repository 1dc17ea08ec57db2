/*
 * Runs one surf game from the menu's play request to the entry in the score table. Update first
 * handles a request to end, then waits for play, then pauses or advances the clock, the difficulty
 * and the spawners. When time is up the rider glides off, and once it is far enough right the
 * score is handed over and GameEnd restores the idle state. Pickups, ramps and obstacles report
 * through AddPoints and HitPentalty, and whatever is spawned is kept in spawnedStuff so that
 * ResetGame can clear it.
 */
#include "minigames/surf/surf_game_manager.h"

#include <algorithm>
#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/cursor/game_cursor.h"
#include "core/input/input_manager.h"
#include "core/input/player_inputs.h"
#include "core/manager/game_manager.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/time/time.h"
#include "minigames/frame/minigame_entries.h"
#include "minigames/frame/minigame_menu.h"
#include "minigames/scores/minigame_scores.h"
#include "minigames/surf/surf_fuzzle.h"
#include "minigames/surf/surf_objects.h"
#include "text/hud/number.h"

using engine::Vector3;

namespace {

void MoveBy(Number* n, float dy) {
    if (!n) return;
    Vector3 p = n->transform().position();
    p.y += dy;
    n->transform().SetPosition(p);
}

void MoveRiderLeft(SurfFuzzle* f) {
    if (!f) return;
    Vector3 p = f->transform().position();
    p.x -= 10;
    f->transform().SetPosition(p);
}

}  // namespace

void SurfGameManager::Awake() {
    if (Instance && Instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
}

void SurfGameManager::OnDestroy() {
    if (Instance.get() == this) Instance.reset();
}

void SurfGameManager::Start() {
    gm = GameManager::Instance;
    fuzzle = SurfFuzzle::Instance;
    cursor = GameCursor::Instance;
    if (InputManager* im = InputManager::Instance.get()) playerInputs = im->playerInputs.get();
    mgmPlay = MinigameMenuPlay::Instance;
    mgm = MinigameMenu::Instance;
    mgScores = MinigameScores::Instance;
    // Comes last because it works through the references gathered above.
    GameEnd();
}

int SurfGameManager::Score() const {
    const Number* n = score.get();
    return n ? n->number : 0;
}

void SurfGameManager::SetScore(int value) {
    if (Number* n = score.get()) n->number = value;
}

void SurfGameManager::ResetGame() {
    if (!spawnedStuff.empty()) {
        // Spawned objects may have gone already or be about to go, so empty references and pending
        // destructions are skipped.
        for (auto& o : spawnedStuff)
            if (engine::GameObject* go = o.get(); go && !go->destroyRequested()) engine::Destroy(go);
        spawnedStuff.clear();
    }
    gameTime = totalGameTime;
    // The extra 3 seconds keep the start of a run free of pickups; the next line does the same for
    // enemies.
    pickupSpawnTimer = pickupSpawnBase + 3;
    enemySpawnTimer = enemySpawnerBase + 3;
    // Full speed is reached at 85 % of the run: after 85 s of 100.
    timeToMaxSpeed = totalGameTime * 0.85f;
    maxSpeedTimer = 0;
    speedMultiplier = 1;
    controlLooseness = 1;
    gameStarted = false;
    gameOver = false;
    fruitsCollected = jumpsHit = hitsTaken = 0;
    SetScore(0);
    if (Number* t = gameTimer.get()) t->number = static_cast<int>(std::nearbyint(gameTime));
    if (SurfFuzzle* f = fuzzle.get()) f->Reset(true);
    if (GameCursor* c = cursor.get()) c->HideCursor();
}

void SurfGameManager::GameStart() {
    ResetGame();
    ShowHud();
    // Set after ResetGame, which clears it.
    gameStarted = true;
    if (GameManager* g = gm.get(); g && g->am) g->am->PlayBMG(gameMusic, true, 1, false);
}

void SurfGameManager::GameEnd() {
    ResetGame();
    // ResetGame has just put the rider at its start position, so the shift of 10 ends at the same
    // place however often this runs.
    MoveRiderLeft(fuzzle.get());
    HideHud();
}

void SurfGameManager::ShowHud() {
    // The HUD moves by relative steps, so a second call without this test would push it 5 units
    // further.
    if (!hudHidden) return;
    MoveBy(gameTimer.get(), -5);
    MoveBy(score.get(), 5);
    hudHidden = false;
}

void SurfGameManager::HideHud() {
    if (hudHidden) return;
    MoveBy(gameTimer.get(), 5);
    MoveBy(score.get(), -5);
    hudHidden = true;
}

float SurfGameManager::SpeedShare() const {
    // The share of full difficulty, from 0 to 1. A ramp of zero length counts as finished, which
    // avoids a division by zero.
    return timeToMaxSpeed > 0 ? std::clamp(maxSpeedTimer / timeToMaxSpeed, 0.f, 1.f) : 1.f;
}

void SurfGameManager::Update() {
    MinigameMenu* menu = mgm.get();
    GameManager* g = gm.get();
    const bool touchMode = cursor && cursor->touchMode;
    // Handled before the pause test, so a game can be ended while paused. ResetGame clears
    // gameStarted, so the waiting branch below runs in the same frame.
    if (menu && menu->endGameRequest) {
        menu->endGameRequest = false;
        ResetGame();
        MoveRiderLeft(fuzzle.get());
        HideHud();
    }
    if (!gameStarted) {
        if (GameCursor* c = cursor.get(); c && !touchMode) c->ShowCursor();
        MinigameMenuPlay* play = mgmPlay.get();
        if (play && play->readyForPlay) {
            play->readyForPlay = false;
            GameStart();
        }
        return;
    }
    if (g && g->pause) {
        if (GameCursor* c = cursor.get(); c && !touchMode) c->ShowCursor();
        ListenForPause();
        return;
    }
    if (GameCursor* c = cursor.get()) c->HideCursor();
    const float dt = engine::Time::deltaTime;
    maxSpeedTimer += dt;
    const float f = SpeedShare();
    speedMultiplier = 1 + (maxSpeedMultiplier - 1) * f;
    controlLooseness = 1 + (maxControlLooseness - 1) * f;
    // Added to a value computed afresh this frame, so it does not pile up. The boost lasts until
    // the first touch of the water.
    if (const SurfFuzzle* rider = fuzzle.get(); rider && rider->jumping && !rider->jumpBounced)
        speedMultiplier += addedJumpSpeed;
    gameTime -= dt;
    if (Number* t = gameTimer.get())
        t->number = static_cast<int>(std::nearbyint(std::max(gameTime, 0.f)));
    if (gameTime < 0) {
        gameTime = 0;
        // The clock is set back to 0 and drops below it again next frame, so this test keeps the
        // end sound to a single play.
        if (!gameOver) {
            gameOver = true;
            if (g && g->am && gameEndSound) g->am->Play(gameEndSound, 1, 0, 0, 1, false, -1, false);
        }
        if (SurfFuzzle* rider = fuzzle.get()) rider->ItemJumpAnimation();
    }
    // Once time is up, nothing more spawns and the pause button is no longer read.
    if (!gameOver) {
        PickupSpawner();
        EnemySpawner();
        ListenForPause();
        return;
    }
    if (SurfFuzzle* rider = fuzzle.get(); rider && rider->transform().position().x > 16) {
        if (MinigameScores* table = mgScores.get()) {
            // The score must be read before GameEnd sets it to zero. Show(false) then keeps the
            // highlight that AddScore has just drawn.
            table->AddScore(Score());
            table->Show(false);
        }
        if (menu) menu->PlayMenuMusic();
        GameEnd();
    }
}

void SurfGameManager::Spawn(float& timer, float interval, float chance,
                            const std::vector<engine::Ref<engine::GameObject>>& from, float minY,
                            float maxY) {
    timer -= engine::Time::deltaTime;
    if (timer >= 0) return;
    // A failed roll still restarts the timer below, so chance thins out the spawns without causing
    // a retry next frame.
    if (engine::Random::value() < chance && !from.empty()) {
        const int i = engine::Random::Range(0, static_cast<int>(from.size()));
        if (engine::GameObject* tmpl = from[static_cast<size_t>(i)].get()) {
            const float y = engine::Random::Range(minY, maxY);
            spawnedStuff.emplace_back(engine::Instantiate(*tmpl, Vector3{spawnX, y, 0}));
        }
    }
    // The interval shrinks as the run speeds up: with a reduceSpawnTimerByMax of 0.5, 4 s becomes
    // 3 s at half share and 2 s at full.
    timer = interval * (1 + (reduceSpawnTimerByMax - 1) * SpeedShare());
}

void SurfGameManager::PickupSpawner() {
    Spawn(pickupSpawnTimer, pickupSpawnTime, pickupSawpnChance, pickups, minSpawnY, maxSpawnY);
}

void SurfGameManager::EnemySpawner() {
    Spawn(enemySpawnTimer, enemySpawnTime, enemySawpnChance, enemies, minSpawnYEnemy,
          maxSpawnYEnemy);
}

void SurfGameManager::AddPoints(bool fruit, int points, const Vector3* pointOrigin) {
    // Without a given origin the points appear at the rider, or at zero if there is none.
    Vector3 origin = pointOrigin ? *pointOrigin
                     : fuzzle      ? fuzzle->transform().position()
                                   : Vector3{};
    int& n = fruit ? fruitsCollected : jumpsHit;
    const float m = fruit ? multiplierPerFruit : multiplierPerJump;
    // The bonus grows with the number already collected: at 0.25 per fruit, the third fruit of 100
    // points brings 150. Fractions round up.
    const int gained = static_cast<int>(std::ceil((m * static_cast<float>(n) + 1) * points));
    SetScore(Score() + gained);
    origin.y -= fruit ? 0.05f : 0.2f;
    MakeSurfPoints(gained, origin);
    // Counted afterwards, so the first one earns its plain points.
    ++n;
}

void SurfGameManager::MakeSurfPoints(int points, Vector3 pos) {
    engine::GameObject* tmpl = surfingPoints.get();
    if (!tmpl) return;
    engine::GameObject* made = engine::Instantiate(*tmpl, pos);
    if (ScorePoint* sp = made->GetComponent<ScorePoint>()) sp->MakeScore(points);
    spawnedStuff.emplace_back(made);
}

void SurfGameManager::HitPentalty(int pentalty) {
    // Repeated hits cost more: with a multiplier of 0.5, a penalty of 5000 takes 7500 on the
    // second hit.
    const int lost =
        static_cast<int>(std::ceil((pentatyMultiplier * static_cast<float>(hitsTaken) + 1) * pentalty));
    SetScore(std::max(Score() - lost, 0));
    const float y = score ? score->transform().position().y : 0;
    // Shows the full loss, even when the score stopped at zero and fell by less.
    MakeSurfPoints(-lost, {0, y, 0});
    ++hitsTaken;
}

void SurfGameManager::ListenForPause() {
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
