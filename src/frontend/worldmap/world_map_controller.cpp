/*
 * Switches the map between the overview and one world by driving a mask's alpha cut-off between 1
 * (shut) and 0 (open). EnterWorld and ExitWorld only set the starting values and direction; Update
 * moves the percentage and calls EntryComplete or ExitComplete when it arrives. inWorld stays true
 * from the start of entering to the end of leaving, while transitioning covers just the two wipes.
 */
#include "frontend/worldmap/world_map_controller.h"

#include <algorithm>
#include <cmath>

#include "core/flow/level_results.h"
#include "core/flow/level_transitions.h"
#include "core/manager/game_manager.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/render/sprite_mask.h"
#include "engine/time/time.h"
#include "frontend/minigame_hub/minigame_window.h"
#include "frontend/worldmap/level.h"
#include "frontend/worldmap/level_info_bar.h"
#include "frontend/worldmap/world.h"

using engine::Log;

void WorldMapController::Awake() {
    if (Instance && Instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
    gm = GameManager::Instance;
    levelInfoBar = LevelInfoBar::Instance;
}

void WorldMapController::Start() {
    // Tries again in case the info bar had not set its Instance when Awake ran here.
    if (!levelInfoBar) levelInfoBar = LevelInfoBar::Instance;
    GameManager* g = gm ? gm.get() : GameManager::Instance.get();
    if (g) levelResults = g->levelResults;
    engine::Vector2 res{341, 224};
    if (g && g->transitions) res = g->transitions->fullRes;
    // With the fallback size the mask is scaled by 341 / 256 = 1.33 across and 224 / 224 = 1 down.
    if (engine::SpriteMask* m = mask.get())
        m->transform().SetLocalScale({res.x / 256.0f, res.y / 224.0f, 1});
    if (engine::GameObject* modal = modalMask.get())
        modal->transform().SetLocalScale({res.x / 10.0f, res.y / 10.0f, 1});
}

void WorldMapController::SetCutoff(float value) {
    if (engine::SpriteMask* m = mask.get()) m->alphaCutoff = value;
}

void WorldMapController::EnterWorld(World* target, bool noTransition) {
    // Since inWorld is cleared only in ExitComplete, this also refuses a new world while the last
    // one is still wiping shut.
    if (inWorld || !target) return;
    inWorld = true;
    transitioning = true;
    transitionPercent = 1;
    world = target;
    transitionDirection = -1;
    transform().SetPosition({0, 0, 0});
    target->transform().SetPosition(transform().position());
    SetCutoff(1);
    if (LevelInfoBar* bar = levelInfoBar.get()) bar->EnterWorld(target);
    if (GameManager* g = gm.get()) g->currentWorld = target->worldName;
    // transitioning stays set, so the next Update finds the wipe at its end and still runs
    // EntryComplete.
    if (noTransition) transitionPercent = 0;
}

void WorldMapController::ExitWorld() {
    Log::Info(std::string("exiting world (transitiong check:)") + (transitioning ? "True" : "False"));
    if (transitioning) return;
    MinigameWindow* games = MinigameWindow::Instance.get();
    if (games && games->inGamesWindow) {
        games->HideWindow();
        // Coming from the games window there is no wipe: the percentage starts at its end and the
        // next Update completes the exit.
        transitionPercent = 1;
    } else {
        transitionPercent = 0;
    }
    transitioning = true;
    leavingWorld = true;
    transitionDirection = 1;
    LevelInfoBar* bar = levelInfoBar.get();
    if (bar) bar->ExitWorld();
    if (World* w = world.get()) {
        w->HideShowLine(false);
        if (bar) bar->ShowWorldData(*w);
    }
    Log::Info("exiting world command started");
}

void WorldMapController::Update() {
    if (!transitioning) return;
    // With a transitionTime of 1 and frames of 0.02 seconds a wipe takes about 50 frames; a time
    // of 0 or less finishes it in one.
    float step = transitionTime > 0 ? engine::Time::deltaTime / transitionTime : 1.0f;
    transitionPercent += step * transitionDirection;
    if (transitionDirection < 0 && transitionPercent <= 0) {
        transitionPercent = 0;
        transitioning = false;
        EntryComplete();
    } else if (transitionDirection > 0 && transitionPercent >= 1) {
        transitionPercent = 1;
        transitioning = false;
        ExitComplete();
    }
    SetCutoff(transitionPercent);
}

void WorldMapController::EntryComplete() {
    World* w = world.get();
    if (!w) return;
    w->HideShowLine(true);
    // Takes the unlocked levels to be an unbroken run from the first: 4 unlocked shows index 3.
    // With none unlocked the index is -1 and no level is shown.
    int last = w->levelsUnlocked - 1;
    if (last >= 0 && last < static_cast<int>(w->levels.size()))
        if (Level* l = w->levels[static_cast<size_t>(last)].get())
            if (LevelInfoBar* bar = levelInfoBar.get()) bar->ShowLevelData(*l);
}

void WorldMapController::ExitComplete() {
    inWorld = false;
    leavingWorld = false;
    transform().SetPosition({10, 0, 0});
    if (World* w = world.get()) {
        // Any angle gives a point exactly kParkRadius from the centre, as the cosine and sine lie
        // on the unit circle.
        float angle = engine::Random::Range(0.0f, 2 * 3.14159265f);
        w->transform().SetPosition(
            {std::cos(angle) * kParkRadius, std::sin(angle) * kParkRadius, 0});
    }
    // Let go last, because the parking above still needs the world.
    world.reset();
}
