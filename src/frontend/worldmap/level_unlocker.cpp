/*
 * Opens levels and worlds on the map and plays the sequences that go with it. The first Update
 * opens worlds by the count of unlocked levels; later, flagForUnlock, set by LevelList, makes
 * Update open the next level or finish the world. The sequences run as routines side by side and
 * take turns through shared flags: each raises its own at the start, waits until those of the
 * others fall, and clears it at the end. SaveNotice comes last and gives the cursor back. A flag
 * left set would therefore hold up the routines waiting for it.
 */
#include "frontend/worldmap/level_unlocker.h"

#include "core/audio/audio_manager.h"
#include "core/camera/camera_shake.h"
#include "core/camera/game_camera.h"
#include "core/cursor/game_cursor.h"
#include "core/input/cheats.h"
#include "core/input/input_manager.h"
#include "core/input/player_inputs.h"
#include "core/links/links.h"
#include "core/links/text.h"
#include "core/manager/game_manager.h"
#include "core/save/game_save_data.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/time/time.h"
#include "frontend/worldmap/level.h"
#include "frontend/worldmap/level_info_bar.h"
#include "frontend/worldmap/level_list.h"
#include "frontend/worldmap/map_mouse.h"
#include "frontend/worldmap/map_sound.h"
#include "frontend/worldmap/world.h"
#include "frontend/worldmap/world_icon.h"
#include "frontend/worldmap/world_map_controller.h"
#include "frontend/worldmap/world_select_audio.h"

using engine::Log;
using engine::Routine;
using engine::WaitForSecondsRealtime;
using engine::WaitUntil;
using engine::WaitWhile;

namespace {

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

#ifdef NDEBUG
// With NDEBUG defined, holding Start and Select unlocks everything only while the game manager's
// debugMode is on; without it, the combination needs no such mode.
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

// Gives null as soon as one link of the chain from manager to camera to shake is missing, so
// callers test just the result.
CameraShake* Shake(GameManager* gm) {
    GameCamera* cam = gm ? gm->cam.get() : nullptr;
    return cam ? cam->shake.get() : nullptr;
}

WorldSelectAudio* MapAudio() {
    return WorldSelectAudio::Instance.get();
}

}  // namespace

void LevelUnlocker::Awake() {
    if (Instance && Instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
}

void LevelUnlocker::OnEnable() {
    if (InputManager* im = InputManager::Instance.get()) playerInputs = im->playerInputs.get();
}

void LevelUnlocker::Start() {
    levelList = LevelList::Instance;
    gm = GameManager::Instance;
    cursor = GameCursor::Instance;
    if (GameCursor* c = cursor.get()) c->DeactivateCursor();
    GameManager* g = gm.get();
    // A new game begins with the music paused; WorldUnlock resumes it once the first world has
    // opened after the cutscene.
    if (g && g->gameData && g->gameData->newGame && g->am) g->am->PauseBMG();
}

void LevelUnlocker::Update() {
    GameManager* g = gm.get();
    if (!setup) {
        GetTotalUnlockedLevels();
        bool newUnlock = false;
        if (g && g->gameData && g->gameData->newGame) {
            // Cleared here so that the opening plays once per new game. armadaCutscene has to be
            // set before UnlockWorlds, which reads it to start the cutscene, and WorldUnlock waits
            // until it falls.
            g->gameData->newGame = false;
            armadaCutscene = true;
            newUnlock = true;
        }
        UnlockWorlds(newUnlock);
        setup = true;
        // Start turned the cursor off. With an unlock pending it stays off, and SaveNotice turns
        // it on at its end, or UnlockLevels does when it finds no world.
        if (!flagForUnlock)
            if (GameCursor* c = cursor.get()) c->ActivateCursor();
    }
    if (flagForUnlock) {
        UnlockLevels();
        flagForUnlock = false;
        int index = g ? g->currentLevelIndex : 0;
        Log::Info("LEVEL " + std::to_string(index) + " COMPLETE");
        SendLevelReport();
    }
    bool debugCombo = playerInputs && playerInputs->Start.IsPressed() &&
                      playerInputs->Select.IsPressed() && (kDebugBuild || (g && g->debugMode));
    // unlockedAll lets the cheat act once, although the cheat itself may stay switched on.
    bool cheat = g && g->cheats && g->cheats->unlockAll && !unlockedAll;
    if (debugCombo || cheat) {
        unlockedAll = true;
        UnlockAll();
        Log::Info("should unlock all");
    }
    ListenForPause();
}

void LevelUnlocker::SendLevelReport() {
    int index = gm ? gm->currentLevelIndex : 0;
    Links::Feedback().SendReport("Level " + std::to_string(index), levelReportSender);
}

// Counts the levels opened beyond the free first one of each world. Two worlds with 4 and 1 open
// levels give 5 - 2 = 3, and a fresh map gives 0, so a world with a threshold of 0 opens at once.
void LevelUnlocker::GetTotalUnlockedLevels() {
    int opened = 0;
    int count = 0;
    for (const auto& ref : worlds) {
        World* w = ref.get();
        // Each world's first level is open from the start; a world without levels has none.
        if (!w || w->levels.empty()) continue;
        ++count;
        for (const auto& l : w->levels)
            if (l && l->unlocked) ++opened;
    }
    totalUnlockedLevels = opened - count;
}

int LevelUnlocker::GetTotalCompletedWorlds() const {
    int done = 0;
    for (const auto& ref : worlds)
        if (ref && ref->Completed()) ++done;
    return done;
}

// With newUnlock false, worlds that meet their threshold open quietly, as on an ordinary return to
// the map; with true, each gets a WorldUnlock sequence. It relies on totalUnlockedLevels, so
// GetTotalUnlockedLevels must be called first.
void LevelUnlocker::UnlockWorlds(bool newUnlock) {
    Log::Info(std::string("unlocing worlds- new:") + TrueFalse(newUnlock) +
              " totals:" + std::to_string(totalUnlockedLevels));
    int completedWorlds = GetTotalCompletedWorlds();
    for (const auto& ref : worlds) {
        World* w = ref.get();
        if (!w) continue;
        // Reaching the threshold is enough: a world asking for 5 opens at a total of 5. Worlds
        // already open are passed over, so their sequence does not play again.
        if (totalUnlockedLevels >= w->unlockLevelCount && w->locked) {
            if (newUnlock) {
                if (armadaCutscene) StartRoutine(ArmadaCutscene());
                StartRoutine(WorldUnlock(ref, true));
            } else {
                w->Unlock(false);
            }
        } else if (completedWorlds > 6 && w->locked) {
            // Seven completed worlds open whatever is still locked, even where the level count
            // falls short, and without the WorldUnlock sequence.
            w->Unlock(newUnlock);
        }
    }
}

void LevelUnlocker::UnlockLevels() {
    Log::Info("unlock levels started");
    LevelList* list = levelList.get();
    std::string current = gm ? gm->currentWorld : std::string();
    World* world = list ? list->GetWorldByName(current) : nullptr;
    if (!world) {
        // Nothing to open; the result already went into the slot, so it is written at once.
        Log::Error("no world \"" + current + "\" on the map to unlock a level in");
        if (list) list->SaveGame();
        if (GameCursor* c = cursor.get()) c->ActivateCursor();
        return;
    }
    Level* next = nullptr;
    // The next level is the first locked one in the world's own list, so the order of that list is
    // the order of play. Finding none means the world has been played through, and WorldComplete
    // runs instead.
    for (const auto& l : world->levels)
        if (l && !l->unlocked) {
            next = l.get();
            break;
        }
    if (next) {
        Log::Info(next->levelName + " is trying to unlock...");
        StartRoutine(LevelUnlock(next));
    } else {
        Log::Info("no level unlocked");
        StartRoutine(WorldComplete());
    }
    Log::Info("timescale: " + std::to_string(engine::Time::timeScale) +
              " levelUnlocking:" + TrueFalse(levelUnlocking) +
              " worldUnlocking:" + TrueFalse(worldUnlocking));
    // Started in both cases; it waits for the sequence begun above, shows the saving popup and
    // then turns the cursor back on.
    StartRoutine(SaveNotice());
}

void LevelUnlocker::UnlockFinalWorld() {
    worldUnlocking = true;
    for (const auto& ref : worlds) {
        World* w = ref.get();
        // Matched by the name of the game object, unlike GetWorldByName, which compares worldName.
        if (!w || w->gameObject().name != "Space Zone") continue;
        // World and icon are put back to locked first, so the opening starts from the closed state
        // even if the world was open before.
        w->locked = true;
        if (WorldIcon* icon = w->worldIcon.get()) icon->Relock();
        Log::Info("unlock couroutine started...");
        StartRoutine(WorldUnlock(ref, true));
        return;
    }
    // Without a final world nothing would ever clear the flag.
    Log::Error("no world named \"Space Zone\" to open as the final world");
    worldUnlocking = false;
}

// Opens everything without sequences and does not call SaveGame itself. The level indexes are
// assigned again after the flags of that world's levels have changed.
void LevelUnlocker::UnlockAll() {
    for (const auto& ref : worlds) {
        World* w = ref.get();
        if (!w) continue;
        w->Unlock(false);
        for (const auto& l : w->levels)
            if (l) l->unlocked = true;
        w->AssignWorldLevelIndexes();
    }
}

void LevelUnlocker::ListenForPause() {
    GameManager* g = gm.get();
    GameCursor* c = cursor.get();
    // No pausing during a transition or while a sequence runs, since the sequences set and clear
    // the same pause flag and would undo the player's choice.
    if (!g || g->levelTransitioning || levelUnlocking || worldUnlocking || worldBeaten) return;
    if (!c || !c->enabled()) return;
    if (!playerInputs || g->feedbackMenu) return;
    // On a keyboard Escape is the start control until a menu is open; in the menu it backs
    // out as the B button does.
    const bool escape = playerInputs->Escape.WasPressed() && !g->pause;
    if (!playerInputs->Start.WasPressed() && !escape) return;
    if (!g->pause) {
        // Inside a world the start control opens no menu from here; this applies to opening only,
        // as a running pause is handled further down.
        if (InWorld()) return;
        if (g->touchMode)
            g->DialogWindow("ExitDialogWindow");
        else
            g->PauseGame(false, false);
        return;
    }
    // An open message takes the press for itself, and the game resumes only on a press that finds
    // no message open.
    if (LevelMessage* message = g->OpennedGameMessage()) {
        message->EndMessage();
        if (g->inPauseMenu) g->PauseGame(false, false);
    } else {
        g->ResumeGame();
    }
}

bool LevelUnlocker::Transitioning() const {
    GameManager* g = gm.get();
    return g && g->levelTransitioning;
}

bool LevelUnlocker::InWorld() const {
    WorldMapController* wmc = WorldMapController::Instance.get();
    return wmc && wmc->inWorld;
}

void LevelUnlocker::SetPause(bool on) {
    if (GameManager* g = gm.get()) g->pause = on;
}

Routine LevelUnlocker::LeaveWorld() {
    co_await WaitForSecondsRealtime(1);
    if (WorldMapController* wmc = WorldMapController::Instance.get()) wmc->ExitWorld();
    Log::Info("trying to exit");
    // InWorld is also false when the controller no longer exists, so the wait ends in that case
    // too.
    co_await WaitWhile([this] { return InWorld(); });
}

// Plays one level's opening: poof, unlock, the line drawn to it, then the check whether the new
// total opens a world. The level is fetched from its reference again after the waits, because it
// may have been destroyed while the routine was suspended; the steps that need it are then
// skipped.
Routine LevelUnlocker::LevelUnlock(engine::Ref<Level> l) {
    SetPause(true);
    levelUnlocking = true;
    co_await WaitWhile([this] { return Transitioning(); });
    Level* level = l.get();
    // A boss level appears without the poof and its 0.3 s wait.
    if (level && !level->bossLevel) {
        if (engine::GameObject* poof = levelUnlockPoof.get())
            engine::Instantiate(*poof, level->transform().position(), {});
        co_await WaitForSecondsRealtime(0.3f);
    }
    if ((level = l.get())) {
        if (LevelInfoBar* bar = LevelInfoBar::Instance.get()) bar->ShowLevelData(*level);
        level->Unlock();
    }
    co_await WaitForSecondsRealtime(0.2f);
    if ((level = l.get())) level->DrawLineToThisLevel();
    // Points at the routine's own parameter, which lives in the coroutine frame while it is
    // suspended. The level is looked up on each check, so a destroyed one ends the wait.
    const engine::Ref<Level>* road = &l;
    co_await WaitWhile([road] {
        Level* x = road->get();
        return x && x->darwingLine;
    });
    co_await WaitForSecondsRealtime(0.25f);
    // This only sets the goal. MapMouse stays blocked while levelUnlocking is set and then during
    // the saving notice, because the second argument is false, so the walk begins after that.
    if ((level = l.get()))
        if (MapMouse* mouse = MapMouse::Instance.get()) mouse->GoTo(level->worldLevelIndex, false);
    // The level just opened has to be counted before the thresholds are compared: with a threshold
    // of 5, the fifth counted level opens the world here.
    GetTotalUnlockedLevels();
    UnlockWorlds(true);
    co_await WaitForSecondsRealtime(0.1f);
    // When UnlockWorlds has begun a world opening, saving is left to WorldUnlock, which does it
    // after the world has been unlocked too.
    if (!worldUnlocking)
        if (LevelList* list = levelList.get()) list->SaveGame();
    levelUnlocking = false;
    SetPause(false);
}

Routine LevelUnlocker::WorldUnlock(engine::Ref<World> w, bool newUnlock) {
    SetPause(true);
    worldUnlocking = true;
    Log::Info("world unlocking....");
    // The waits let the map finish appearing, then a level opening, then the new game's cutscene.
    // Several of them can be pending together, and the world must open last.
    co_await WaitWhile([this] { return Transitioning(); });
    co_await WaitWhile([this] { return levelUnlocking; });
    co_await WaitWhile([this] { return armadaCutscene; });
    if (CameraShake* shake = Shake(gm.get())) shake->SinShakeCamera({0, 0.5f}, 6, 0.75f, false, true, false);
    WorldSelectAudio* audio = MapAudio();
    audioSlot = audio ? PlayMapSound(audio->preExplosion) : -1;
    co_await WaitForSecondsRealtime(0.35f);
    // The opening is shown from the map, so an entered world is left first; awaiting LeaveWorld
    // holds the rest back until that is done.
    if (InWorld()) co_await LeaveWorld();
    if (World* world = w.get())
        if (LevelInfoBar* bar = LevelInfoBar::Instance.get()) bar->ShowWorldData(*world);
    StopMapSound(audioSlot);
    World* world = w.get();
    if (world) world->Unlock(newUnlock);
    // Only an icon's own opening sequence clears the flag; without one, nothing would.
    if (!world || !newUnlock || !world->worldIcon) worldUnlocking = false;
    co_await WaitForSecondsRealtime(0.5f);
    if (LevelList* list = levelList.get()) list->SaveGame();
    co_await WaitForSecondsRealtime(0.75f);
    if (GameManager* g = gm.get(); g && g->am) g->am->ResumeBMG();
    SetPause(false);
}

Routine LevelUnlocker::WorldComplete() {
    worldBeaten = true;
    Log::Info("world boss beaten!");
    co_await WaitWhile([this] { return Transitioning(); });
    co_await WaitWhile([this] { return levelUnlocking; });
    co_await WaitForSecondsRealtime(1.3f);
    // The seventh completed world leads on to the final one, whose WorldUnlock does the saving;
    // any other count just leaves the world and saves here.
    if (GetTotalCompletedWorlds() == 7) {
        UnlockFinalWorld();
        co_await WaitForSecondsRealtime(0.1f);
        levelUnlocking = false;
        worldUnlocking = true;
        worldBeaten = false;
        co_return;
    }
    Log::Info("no try to unlock?");
    if (InWorld()) co_await LeaveWorld();
    co_await WaitForSecondsRealtime(0.5f);
    if (LevelList* list = levelList.get()) list->SaveGame();
    worldBeaten = false;
}

Routine LevelUnlocker::SaveNotice() {
    SetPause(true);
    saveNotice = true;
    co_await WaitWhile([this] { return Transitioning(); });
    co_await WaitWhile([this] { return levelUnlocking; });
    co_await WaitWhile([this] { return worldUnlocking; });
    co_await WaitWhile([this] { return worldBeaten; });
    // Asked a second time because WorldComplete may have started the final world's opening while
    // worldBeaten was awaited. It raises worldUnlocking before it clears worldBeaten, so the
    // opening is not missed.
    co_await WaitWhile([this] { return worldUnlocking; });
    Log::Info("save popup appear");
    engine::Ref<engine::GameObject> popup;
    if (engine::GameObject* t = savingPopup.get()) popup = engine::Instantiate(*t, {0, 0.5f, 0}, {});
    co_await WaitForSecondsRealtime(0.2f);
    Log::Info("save popup done");
    // The popup removes itself; one that does not is taken away after a while, so play never
    // stays paused.
    const engine::Ref<engine::GameObject>* shown = &popup;
    // Measured in unscaled time, like the waits, so the deadline also passes while the time scale
    // is 0.
    double until = engine::Time::unscaledTimeD + kSavePopupTimeout;
    const double* deadline = &until;
    co_await WaitWhile([shown, deadline] {
        return shown->get() != nullptr && engine::Time::unscaledTimeD < *deadline;
    });
    if (engine::GameObject* stuck = popup.get()) {
        Log::Warning("the saving popup did not remove itself; removed after " +
                     std::to_string(static_cast<int>(kSavePopupTimeout)) + " s");
        engine::Destroy(stuck);
    }
    if (GameCursor* c = cursor.get()) c->ActivateCursor();
    co_await WaitForSecondsRealtime(0.2f);
    saveNotice = false;
    SetPause(false);
}

Routine LevelUnlocker::ArmadaCutscene() {
    armadaCutscene = true;
    GameManager* g = gm.get();
    bool demo = g && g->demo;
    if (engine::GameObject* t = (demo ? demoArmada : armada).get())
        engine::Instantiate(*t, engine::Vector3{}, {});
    co_await WaitForSecondsRealtime(demo ? 9.5f : 13.25f);
    // Lets the waiting WorldUnlock go on. The wait above stands for the length of the cutscene,
    // which gives no signal of its own here.
    armadaCutscene = false;
    if (!demo) co_return;
    // The demo goes on into a world by itself; the transition flag keeps map input away for the 4
    // s this takes.
    if ((g = gm.get())) g->levelTransitioning = true;
    co_await WaitForSecondsRealtime(3);
    WorldMapController* wmc = WorldMapController::Instance.get();
    World* first = engine::FindObjectOfType<World>();
    if (wmc && first) wmc->EnterWorld(first, false);
    co_await WaitForSecondsRealtime(1);
    if ((g = gm.get())) g->levelTransitioning = false;
}
