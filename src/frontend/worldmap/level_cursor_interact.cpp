/*
 * Turns the pointer's distance to a node into hover, walk and enter actions. Update drops out
 * unless the map is at rest inside this node's world, then handles one of three cases: the pointer
 * arrives, leaves, or presses while hovering. Arrivals and departures go through the shared
 * manager, whose list decides which node the bar falls back to and when the hand returns to
 * normal.
 */
#include "frontend/worldmap/level_cursor_interact.h"

#include <algorithm>

#include "core/cursor/game_cursor.h"
#include "core/input/input_manager.h"
#include "core/input/primary_input.h"
#include "core/manager/game_manager.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "frontend/worldmap/level.h"
#include "frontend/worldmap/level_info_bar.h"
#include "frontend/worldmap/level_unlocker.h"
#include "frontend/worldmap/map_mouse.h"
#include "frontend/worldmap/map_sound.h"
#include "frontend/worldmap/world.h"
#include "frontend/worldmap/world_map_controller.h"
#include "frontend/worldmap/world_select_audio.h"

void LevelCursorInteractManager::Awake() {
    if (Instance && Instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
}

void LevelCursorInteractManager::Add(Level& l) {
    for (const auto& r : selectedLevel)
        if (r.get() == &l) return;
    selectedLevel.emplace_back(&l);
}

bool LevelCursorInteractManager::RemoveSelection(Level& l) {
    // Nodes that no longer exist go too, so the front of the list can be dereferenced below.
    std::erase_if(selectedLevel, [&](const engine::Ref<Level>& r) { return !r || r.get() == &l; });
    if (selectedLevel.empty()) return true;
    if (LevelInfoBar* bar = LevelInfoBar::Instance.get()) bar->ShowLevelData(*selectedLevel.front());
    return false;
}

// Update uses only level and gm from here and looks the others up through Instance each frame, so
// a cursor or controller created later is still found. A game manager missing at Start is not, and
// the node then ignores the pointer.
void LevelCursorInteract::Cache() {
    level = GetComponent<Level>();
    im = InputManager::Instance;
    if (InputManager* input = im.get()) playerInputs = input->playerInputs.get();
    wmc = WorldMapController::Instance;
    cursor = GameCursor::Instance;
    levelInfoBar = LevelInfoBar::Instance;
    mapMouse = MapMouse::Instance;
    gm = GameManager::Instance;
    selectedLevelManager = LevelCursorInteractManager::Instance;
    levelUnlocker = LevelUnlocker::Instance;
}

void LevelCursorInteract::Start() {
    Cache();
}

void LevelCursorInteract::Update() {
    if (const LevelUnlocker* u = LevelUnlocker::Instance.get())
        if (u->levelUnlocking || u->worldUnlocking || u->saveNotice) return;
    GameCursor* c = GameCursor::Instance.get();
    if (c) c->MultiTouchPosition();
    GameManager* g = gm.get();
    Level* l = level.get();
    if (!g || !c || !l || g->levelTransitioning || g->pause || !l->worldRef) return;
    WorldMapController* controller = WorldMapController::Instance.get();
    if (!controller || controller->leavingWorld) return;
    World* entered = controller->world.get();
    if (entered && entered->worldName != l->worldRef->worldName) return;
    if (!controller->inWorld || !entered || controller->transitioning || !l->unlocked) return;
    // Lifting the finger leaves the hover as it was, so the tapped node stays selected until a
    // touch lands outside its radius.
    if (g->touchMode && engine::Input::touchCount() == 0) return;

    engine::Vector3 at = transform().position();
    // Depth is ignored. With the default radius, a pointer 0.3 off on both axes is 0.424 away and
    // so outside 0.42.
    float distance = engine::Vector2::Distance(c->adjustedPos, {at.x, at.y});
    WorldSelectAudio* audio = WorldSelectAudio::Instance.get();
    LevelCursorInteractManager* manager = LevelCursorInteractManager::Instance.get();
    if (!selected) {
        if (distance > selectRadius) return;
        if (manager) manager->Add(*l);
        if (changeCursor) c->SetCursorHand("button");
        selected = true;
        if (LevelInfoBar* bar = LevelInfoBar::Instance.get()) bar->ShowLevelData(*l);
        if (audio) PlayMapSound(audio->hoverUI);
        return;
    }
    if (distance > selectRadius) {
        selected = false;
        bool none = manager ? manager->RemoveSelection(*l) : true;
        if (none && changeCursor) c->SetCursorHand("normal");
        return;
    }
    if (!PrimaryPress()) return;
    if (audio) PlayMapSound(audio->clickUI);
    // A beaten boss still clicks but can be neither walked to nor entered from here.
    if (l->bossLevel && l->completed) return;
    MapMouse* mouse = MapMouse::Instance.get();
    if (!mouse) return;
    // With the figure at node 2, a press on node 3 sends it there; only when currentLevel is 3 and
    // walking is off does a press enter.
    if (mouse->currentLevel != l->worldLevelIndex || mouse->walking)
        GoToLevel();
    else
        EnterLevel();
}

void LevelCursorInteract::GoToLevel() {
    if (MapMouse* mouse = MapMouse::Instance.get())
        if (Level* l = level.get()) mouse->GoTo(l->worldLevelIndex, false);
}

void LevelCursorInteract::EnterLevel() {
    Level* l = level.get();
    GameManager* g = GameManager::Instance.get();
    // Tested again, since this can be called without going through Update.
    if (!l || !g || g->levelTransitioning) return;
    if (MapMouse* mouse = MapMouse::Instance.get()) mouse->ganbareMode = true;
    g->gameplayLevel = true;
    g->EnterLevel(l->levelFileName, true);
}
