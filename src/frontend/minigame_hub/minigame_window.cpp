/*
 * Runs the minigame window as a single shared instance that drops into view, hides and keeps the
 * carrot balance current. ShowWindow only sets a starting height and speed; Update then calls
 * Bounce each frame until the window settles or HideWindow interrupts it. The balance is
 * recomputed on every Update, whether or not the window is in view.
 */
#include "frontend/minigame_hub/minigame_window.h"

#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/time/time.h"
#include "frontend/minigame_hub/minigame_hub.h"
#include "text/hud/number.h"

void MinigameWindow::Awake() {
    inGamesWindow = false;
    if (Instance && Instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
}

void MinigameWindow::Start() {
    gm = GameManager::Instance;
    HideWindow();
    int sum = 0;
    for (const auto& card : games)
        if (card) sum += card->cost;
    if (sum != kTotalCost) engine::Log::Error("GAME COST DOES NOT EQUAL 52! cost:" + std::to_string(sum));
}

void MinigameWindow::Update() {
    if (windowAppearing) Bounce();
    CacluateRemainingCarrots();
    if (Number* n = carrots.get()) n->number = remainingCarrots;
}

void MinigameWindow::ShowWindow() {
    inGamesWindow = true;
    transform().SetPosition({0, 6, 0});
    windowAppearing = true;
    velocity = 7;
}

void MinigameWindow::HideWindow() {
    inGamesWindow = false;
    transform().SetPosition({0, 10, 0});
    transform().SetPosition({-30, 10, 0});
    windowAppearing = false;
}

// Starts again from totalCarrots on each call, so repeated calls never charge a card twice. The
// flags pair with games by index, so the first card must be game A.
void MinigameWindow::CacluateRemainingCarrots() {
    GameManager* g = GameManager::Instance.get();
    remainingCarrots = totalCarrots;
    if (!g) return;
    const bool flags[4] = {g->gameUnlockedA, g->gameUnlockedB, g->gameUnlockedC, g->gameUnlockedD};
    for (size_t i = 0; i < 4 && i < games.size(); ++i)
        if (flags[i] && games[i]) remainingCarrots -= games[i]->cost;
}

// Positive velocity points down. With the default values the window first lands at a speed of
// about 17.7; the 0.35 factor leaves about 6.2, 2.2, 0.8 and then 0.27, so the fourth landing
// falls below 0.6 and ends the motion.
void MinigameWindow::Bounce() {
    float dt = engine::Time::deltaTime;
    velocity += gravity * dt;
    engine::Vector3 p = transform().position();
    p.y -= velocity * dt;
    if (p.y < 0) {
        // The overshoot is mirrored above the floor: a y of -0.1 becomes 0.1.
        p = {0, -p.y, 0};
        velocity = -velocity * bouceVal;
        GameManager* g = gm.get();
        if (bounceSound && g && g->am) g->am->Play(bounceSound, 1, 0, 0, 1.25f, false, -1, false);
        if (std::fabs(velocity) < 0.6f) {
            p = {0, 0, 0};
            velocity = 0;
            windowAppearing = false;
        }
    }
    transform().SetPosition(p);
}
