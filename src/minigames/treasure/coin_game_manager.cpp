/*
 * Runs the treasure round as a set of phases in Update: idle until the menu sets readyForPlay,
 * then the countdown with cats spawning, then the tally, then idle again through ResetGame. While
 * the clock runs, SpawnCat fills and later reuses the cats list, and SetupCat rolls what each
 * arrival brings. Once time is up, MiniGameEnd adds the registered treasures to score. The total
 * must reach MinigameScores before ResetGame sets it back to 0.
 */
#include "minigames/treasure/coin_game_manager.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "core/audio/audio_manager.h"
#include "engine/audio/audio_source.h"
#include "core/cursor/game_cursor.h"
#include "core/input/input_manager.h"
#include "core/input/player_inputs.h"
#include "core/manager/game_manager.h"
#include "core/math/game_math.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "minigames/frame/minigame_entries.h"
#include "minigames/frame/minigame_menu.h"
#include "minigames/scores/minigame_scores.h"
#include "minigames/treasure/pirate_treasure.h"
#include "minigames/treasure/treasure_cat.h"
#include "text/hud/number.h"

using engine::Vector2;
using engine::Vector3;

namespace {

void MoveBy(Number* n, float dy) {
    if (!n) return;
    Vector3 p = n->transform().position();
    p.y += dy;
    n->transform().SetPosition(p);
}

}  // namespace

void CoinGameManager::Awake() {
    // The first instance stays; a later one destroys its own object and leaves Instance alone.
    if (Instance && Instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
}

void CoinGameManager::OnDestroy() {
    // A rejected duplicate also ends up here and must not clear the reference to the live manager.
    if (Instance.get() == this) Instance.reset();
}

void CoinGameManager::Start() {
    gm = GameManager::Instance;
    cursor = GameCursor::Instance;
    treasureList = MinigameTreasureList::Instance;
    im = InputManager::Instance;
    // Stays null without an input manager, so each reader checks it first.
    playerInputs = im ? im->playerInputs.get() : nullptr;
    mgm = MinigameMenu::Instance;
    mgmPlay = MinigameMenuPlay::Instance;
    mgScores = MinigameScores::Instance;
    miniGameEnd = GetComponent<MiniGameEnd>();
    gameTime = newGameTime;
    HideHud();
}

void CoinGameManager::HideHud() {
    // The moves are relative, so a second hide in a row would push the numbers another 3 units
    // away. The flag keeps hides and shows strictly paired.
    if (hudHidden) return;
    MoveBy(gameTimer.get(), 3);
    MoveBy(scoreNum.get(), -3);
    hudHidden = true;
}

void CoinGameManager::ShowHud() {
    if (!hudHidden) return;
    MoveBy(gameTimer.get(), -3);
    MoveBy(scoreNum.get(), 3);
    hudHidden = false;
}

float CoinGameManager::SpawnChance() const {
    // The result grows both with the share of the round gone and with the seconds since the last
    // spawn. One second after a spawn it is 2 * 0.0063 = 0.0126 at the start of the round and 15.5
    // * 0.0063, about 0.098, at its end.
    const float gone = (newGameTime - gameTime) / newGameTime;
    return (catChanceIncrease * gone + 2) * catSpawnChance * catSpawnTimer;
}

void CoinGameManager::Update() {
    // Presses count only in the frames of a running round: leftover cats score nothing between
    // rounds, and a round starts from 0.
    clickOccured = false;
    // Handled ahead of the pause test, so a round can be abandoned while the game is paused.
    if (MinigameMenu* menu = mgm.get(); menu && menu->endGameRequest) {
        menu->endGameRequest = false;
        ResetGame();
    }
    GameManager* g = gm.get();
    if (g && g->pause) {
        // The pause button is still polled here, since the rest of the round stands still and
        // could not resume the game.
        ListenForPause();
        return;
    }
    if (!gameStarted) {
        MinigameMenuPlay* play = mgmPlay.get();
        if (play && play->readyForPlay) {
            // Consumed at once, so the next round needs a fresh request from the menu.
            play->readyForPlay = false;
            gameStarted = true;
            score = 0;
            if (g && g->am) g->am->PlayBMG(music, true, 1, true);
            ShowHud();
        }
        return;
    }
    if (gameEnd) {
        MiniGameEnd* end = miniGameEnd.get();
        if (end) end->EndGameUpdate();
        const MinigameTreasureList* list = treasureList.get();
        // An empty registry is not enough: the tally sets its timer to 2 after the last treasure,
        // and that wait has to run out as well.
        if ((!list || list->Count() == 0) && (!end || end->GetTimer() < 0)) {
            // Winds the clock back up by 2 a frame. From 0 with a 60-second round, frame 30
            // reaches 60, which is not greater, so the round closes on frame 31.
            gameTime += 2;
            if (gameTime > newGameTime) {
                if (MinigameScores* table = mgScores.get()) {
                    // Must come before ResetGame, which clears the score.
                    table->AddScore(score);
                    table->Show(false);
                }
                if (MinigameMenu* menu = mgm.get()) menu->PlayMenuMusic();
                ResetGame();
            }
        }
        DisplayTime();
        DisplayScore();
        return;
    }
    clickOccured = WasPressed();
    const float dt = engine::Time::deltaTime;
    catSpawnTimer += dt;
    if (engine::Random::value() < SpawnChance()) {
        SpawnCat();
        // Restarts even if SpawnCat found no free cat, so a full field also delays the next
        // attempt.
        catSpawnTimer = 0;
    }
    gameTime -= dt;
    if (gameTime < 0) {
        // Clamped so the display never goes negative and gameSpeed below ends exactly at maxSpeed.
        gameTime = 0;
        gameEnd = true;
        if (MiniGameEnd* end = miniGameEnd.get()) end->GameEnd();
        if (g && g->am) {
            g->am->PauseBMG();
            if (whistle) g->am->Play(whistle, 1, 0, 0, 1, false, -1, false);
        }
    }
    DisplayTime();
    DisplayScore();
    // Rises in a straight line: with 30 of 60 seconds left and maxSpeed 1.9 it is 1 + 0.9 * 0.5 =
    // 1.45.
    gameSpeed = 1 + (maxSpeed - 1) * ((newGameTime - gameTime) / newGameTime);
    PressEffects();
    ListenForPause();
}

void CoinGameManager::PressEffects() {
    GameCursor* c = cursor.get();
    // Called in each frame of the running round, pressed or not, and before adjustedPos is read
    // below.
    if (c) c->MultiTouchPosition();
    if (!clickOccured) return;
    if (engine::GameObject* p = hitParticle.get()) {
        const Vector2 at = c ? c->adjustedPos : Vector2{};
        engine::Instantiate(*p, Vector3{at.x, at.y, 0});
    }
    if (GameManager* g = gm.get(); g && g->am && hitSound)
        g->am->Play(hitSound, 1.1f, 0, 0, 1, false, -1, false);
}

bool CoinGameManager::WasPressed() {
    if (im && im->IsTouch(TouchPhase::Began, false)) return true;
    return playerInputs && (playerInputs->Click.WasPressed() ||
                            playerInputs->RightTrigger.WasPressed() ||
                            playerInputs->AButton.WasPressed());
}

void CoinGameManager::ListenForPause() {
    GameManager* g = gm.get();
    if (!g || !playerInputs) return;
    // Start toggles both ways, while Escape can only pause.
    const bool start =
        playerInputs->Start.WasPressed() || (playerInputs->Escape.WasPressed() && !g->pause);
    if (!start) return;
    if (!g->pause)
        g->PauseGame(false, true);
    else
        g->ResumeGame();
}

void CoinGameManager::DisplayTime() {
    // Halves go to the even neighbour.
    if (Number* n = gameTimer.get()) n->number = static_cast<int>(std::nearbyint(gameTime));
}

void CoinGameManager::DisplayScore() {
    if (Number* n = scoreNum.get()) n->number = score;
}

// Serves both an abandoned round and a finished one. It clears the treasures but leaves the cats,
// which later rounds reuse.
void CoinGameManager::ResetGame() {
    gameTime = newGameTime;
    if (MinigameTreasureList* list = treasureList.get()) list->ClearTreasure();
    if (GameManager* g = gm.get(); g && g->am) {
        if (whistle) g->am->Play(whistle, 1, 0, 0, 1, false, -1, false);
        engine::AudioSource* bmg = g->am->bmg.get();
        // The music was paused when time ran out; after a normal finish the menu music may already
        // be playing and is then left alone.
        if (bmg && !bmg->isPlaying()) g->am->ResumeBMG();
    }
    gameEnd = false;
    HideHud();
    score = 0;
    gameStarted = false;
    catSpawnTimer = 0;
}

Vector2 CoinGameManager::ChooseSpotOnBorder() {
    const float s = Math::PlusOrMinus();
    // 4.2 lies beyond the 3.55 at which treasures bounce, so cats start outside the play area.
    return {s * 4.2f, engine::Random::Range(-3.f, 2.5f)};
}

void CoinGameManager::SpawnCat() {
    // Drops cats that no longer exist, which is why the reuse loop below can use its pointers
    // unchecked.
    std::erase_if(cats, [](const auto& c) { return !c; });
    // Until maxCats exist a new cat is made even if a disabled one is free; after that the first
    // disabled cat is reused, and with none free nothing spawns.
    if (static_cast<int>(cats.size()) < maxCats) {
        engine::GameObject* tmpl = cat.get();
        if (!tmpl) return;
        const Vector2 at = ChooseSpotOnBorder();
        engine::GameObject* made = engine::Instantiate(*tmpl, Vector3{at.x, at.y, 0});
        TreasureCat* c = made ? made->GetComponent<TreasureCat>() : nullptr;
        if (!c) return;
        cats.emplace_back(c);
        SetupCat(*c, at.x, at.y);
        return;
    }
    for (auto& ref : cats) {
        TreasureCat* c = ref.get();
        if (c->enabled()) continue;
        const Vector2 at = ChooseSpotOnBorder();
        SetupCat(*c, at.x, at.y);
        return;
    }
}

float CoinGameManager::GemChance(int onField) {
    static constexpr float kChance[] = {1.0f, 0.7f, 0.65f, 0.55f, 0.45f, 0.35f, 0.25f, 0.21f};
    // Three treasures give 0.55; seven or more share the last entry, 0.21.
    return kChance[std::clamp(onField, 0, 7)];
}

void CoinGameManager::SetupCat(TreasureCat& c, float x, float y) {
    c.transform().SetPosition({x, y, 0});
    // A reused cat starts afresh.
    c.hasGem = false;
    c.treasure.reset();
    c.timer = 0;
    c.stopped = false;
    c.moveDir = {};
    // The destination is the cat's own position, so no target from its last run remains.
    c.destinaiton = {x, y};
    const MinigameTreasureList* list = treasureList.get();
    const int n = list ? list->Count() : 0;
    const float g = GemChance(n);
    const float roll = engine::Random::value();
    // The default, kept unless a treasure or a peek is rolled below. With three treasures out, 55%
    // carry one, 13.5% peek (0.45 * 0.3) and 31.5% enter empty-handed.
    c.state = "enterNoGem";
    {
        std::ostringstream line;
        line << "GEM CHANCE: " << g << " : " << roll;
        engine::Log::Info(line.str());
    }
    if (roll < g) {
        // Scaled to 0.6, so the bands are wider than they look: coin about 42%, green 25%, blue
        // 22% and red 12%.
        const float q = engine::Random::value() * 0.6f;
        std::ostringstream line;
        line << "QUALITY: " << q;
        engine::Log::Info(line.str());
        engine::GameObject* kind = q < 0.25f   ? coin.get()
                                   : q < 0.4f  ? greenGem.get()
                                   : q < 0.53f ? blueGem.get()
                                               : redGem.get();
        if (kind) {
            engine::GameObject* t = engine::Instantiate(*kind, Vector3{x, y, 0});
            c.CarryTreasure(t ? t->GetComponent<PirateTreasure>() : nullptr);
        }
        c.state = "crossScreen";
    } else if (engine::Random::value() < 0.3f) {
        c.Peek();
    }
    c.Refs();
    // Enabled also means in use: SpawnCat passes over cats in this state.
    c.SetEnabled(true);
    if (c.sr) {
        c.sr->SetEnabled(true);
        // A reused cat may still be on another layer; a peeking one keeps the layer it has.
        if (c.state != "peek") c.sr->sortingLayerName = "Gameplay";
    }
}
