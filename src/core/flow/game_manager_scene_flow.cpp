// The game manager's scene changes: the standard transition into a level or menu, the retry,
// the entry from an interstitial scene, the plain load and the preload, with their routines. All
// waits are in real time, so the routines run while the time scale is 0.
#include <string>

#include "core/camera/camera_shake.h"
#include "core/camera/game_camera.h"
#include "core/flow/level_coins.h"
#include "core/flow/level_data.h"
#include "core/flow/level_results.h"
#include "core/flow/level_transitions.h"
#include "core/links/links.h"
#include "core/manager/game_manager.h"
#include "core/manager/log_text.h"
#include "core/manager/resource_refs.h"
#include "core/save/game_save_data.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"

using engine::Log;
using engine::NextFrame;
using engine::Routine;
using engine::WaitForSecondsRealtime;

namespace {

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

float FadeTime(const GameManager& gm) {
    // The fallback keeps the routines' waits at a usable length when there is no transitions
    // object.
    return gm.transitions ? gm.transitions->fadeTime : 0.65f;
}

GameSaveData::GameData* CurrentRecord(GameManager& gm) {
    // Null when there is no save data; callers then skip their bookkeeping and carry on.
    return gm.gameData ? gm.gameData->gameData.get() : nullptr;
}

std::string HeroText() {
    engine::GameObject* hero = Links::Hero().View().object;
    return hero ? hero->name : std::string("null");
}

// Common steps of the routines.

void LoadTargetScene(GameManager& gm, const std::string& name) {
    // A request for the preloaded scene releases the held load instead of starting a second one.
    // The handle moves to asyncLoad, which LoadPending watches, and the preload fields are emptied
    // so it can't be released twice.
    if (!gm.preloadedScene.empty() && name == gm.preloadedScene && gm.heldPreload) {
        gm.heldPreload->allowSceneActivation = true;
        gm.asyncLoad = gm.heldPreload;
        gm.heldPreload.reset();
        gm.preloadedScene.clear();
        return;
    }
    // A preload still held for another scene stays held; the engine never lets it block this
    // load, so the sequence that asked for it always ends.
    gm.asyncLoad = engine::SceneManager::Current().LoadSceneAsync(name);
}

bool LoadPending(const GameManager& gm) {
    // No load at all counts as finished, so the waiting loops end instead of hanging.
    return gm.asyncLoad && !gm.asyncLoad->isDone();
}

void HideHeroStart() {
    // Called before the load begins, so the value is in place when the new scene starts up. The
    // retry routine doesn't call it.
    Links::Hero().SetLevelStartPosition({0, -400});
}

// Clears what the last level left: the hero's state and the placed tools.
void ResetHeroAndTools() {
    Links::Hero().LevelReset(true);
    Links::Tools().ResetBlockContainer();
}

void GetReadyPose(GameManager& gm) {
    if (!gm.gameplayLevel) return;
    Links::Hero().Pose("ganbare", HeroClip::levelStartGanbare);
    // The pose plays while the time scale is 0, where scaled animation would stand still. The
    // routines switch this off again before they restore the time scale.
    Links::Hero().SetAnimationUnscaled(true);
}

void LogPreGanbare(const GameManager& gm) {
    Log::Info("pre ganbare... B" + HeroText() + " " + TrueFalse(gm.gameplayLevel));
}

engine::Transform* CameraTransform(const GameManager& gm) {
    // Prefers the game camera and falls back to the main one; null when there is neither.
    if (GameCamera* cam = gm.cam.get()) return &cam->transform();
    if (engine::Camera* main = engine::Camera::main()) return &main->transform();
    return nullptr;
}

void SetCameraMovePercent(const GameManager& gm, float percent) {
    if (GameCamera* cam = gm.cam.get()) cam->cameraMovePercent = percent;
}

CameraShake* Shake(const GameManager& gm) {
    GameCamera* cam = gm.cam.get();
    return cam ? cam->shake.get() : nullptr;
}

bool HeroIn(const char* state) {
    HeroView hero = Links::Hero().View();
    // False without a hero too, so a loop waiting for a state to end can't get stuck on a missing
    // hero.
    return hero.object && hero.state == state;
}

// The routines.

Routine TransitionToLevel(GameManager& gm, std::string levelName, bool pixelate, bool pixelateIn,
                          float initialPause, bool getReady, float s) {
    // Serves as the lock that EnterLevel, ExitLevel, ExitToTitle and the retry calls test before
    // they start a routine. It stays set until the time scale is about to return to 1.
    gm.levelTransitioning = true;
    co_await WaitForSecondsRealtime(initialPause * s);

    if (gm.transitions) gm.transitions->FadeOut(pixelate, true, false, 0.65f * s);
    // Loading starts only after this wait, which is 1.3 s for a fadeTime of 0.65 and s of 1.
    co_await WaitForSecondsRealtime(2 * FadeTime(gm) * s);

    gm.blackout = true;
    Log::Info("blacked out");
    HideHeroStart();
    Log::Info("loading: {" + levelName + "} preoloaded: {" + gm.preloadedScene + "} " +
              TrueFalse(levelName == gm.preloadedScene));
    LoadTargetScene(gm, levelName);
    Log::Info("loading");
    Log::Info("Pro :" + FloatText(gm.asyncLoad ? gm.asyncLoad->progress() : 0));

    while (LoadPending(gm)) co_await NextFrame();
    Log::Info("loaded");

    ResetHeroAndTools();
    engine::Time::timeScale = 0;
    Log::Info("checking interstitial");

    // Asked after the load, because it is the level's own LevelData that names the scene to show
    // first. If there is one, it is loaded in place of the level while the screen is still black.
    if (gm.CheckInterstital()) {
        gm.gameplayLevel = false;
        // Copied, because the next load may remove the LevelData before the name is recorded. The
        // pointer needs no test: CheckInterstital returns true only when it exists.
        std::string interstital = LevelData::Instance->interstital;
        LoadTargetScene(gm, interstital);
        while (LoadPending(gm)) co_await NextFrame();
        // Recorded once the scene has loaded, so CheckInterstital turns it down the next time.
        if (GameSaveData::GameData* record = CurrentRecord(gm))
            record->interstitals.Add(interstital);
        getReady = false;
    }

    // This pause isn't scaled by s, so a shortened transition still spends a full second here.
    co_await WaitForSecondsRealtime(1);

    gm.blackout = false;
    if (gm.transitions) gm.transitions->FadeIn(pixelateIn, true);
    engine::Time::timeScale = 0;
    LogPreGanbare(gm);

    // Three cases: a wanted and enabled banner is shown and gets 1.4 s, an unwanted one leaves the
    // same wait without it, and a wanted but disabled one skips the wait. At s = 1 play starts 1.9
    // s after the fade-in begins, or 0.5 s in the last case.
    if (!getReady || gm.showGetReady) {
        if (getReady) {
            gm.GetReadyText();
            GetReadyPose(gm);
            Log::Info("trying to play ganbare... B");
        }
        co_await WaitForSecondsRealtime(1.4f * s);
    }
    co_await WaitForSecondsRealtime(0.5f * s);

    Links::Hero().SetAnimationUnscaled(false);
    gm.levelTransitioning = false;
    engine::Time::timeScale = 1;
}

// Reloads the active scene. It doesn't use LoadTargetScene, so a held preload is never activated
// here, and it resets only the placed tools, not the hero.
Routine ResetLevelTransition(GameManager& gm, bool transitionOut, bool pixelate, bool pixelateIn) {
    gm.levelTransitioning = true;
    if (transitionOut) {
        if (gm.transitions) gm.transitions->FadeOut(pixelate, true, false, 0.65f);
        co_await WaitForSecondsRealtime(2 * FadeTime(gm));
    } else if (gm.transitions) {
        // Goes black at once, so there is no fade to wait for.
        gm.transitions->Blackout();
    }

    gm.blackout = true;
    // Both fields are dropped together: LoadTargetScene needs the name and the handle to match,
    // and neither is of use after the reload.
    gm.preloadedScene.clear();
    gm.heldPreload.reset();
    engine::SceneManager& scenes = engine::SceneManager::Current();
    engine::Scene active = scenes.GetActiveScene();
    // A scene outside the build list has no index to reload by; its name does as well.
    gm.asyncLoad = active.buildIndex >= 0 ? scenes.LoadSceneAsync(active.buildIndex)
                                          : scenes.LoadSceneAsync(active.name);
    while (LoadPending(gm)) co_await NextFrame();

    Links::Tools().ResetBlockContainer();
    engine::Time::timeScale = 0;
    co_await WaitForSecondsRealtime(1);

    gm.blackout = false;
    if (gm.transitions) gm.transitions->FadeIn(pixelateIn, true);
    engine::Time::timeScale = 0;
    LogPreGanbare(gm);

    // Here the 1.4 s wait belongs to the banner and disappears with it, leaving just the half
    // second below.
    if (gm.showGetReady) {
        gm.GetReadyText();
        GetReadyPose(gm);
        Log::Info("trying to play ganbare... A");
        co_await WaitForSecondsRealtime(1.4f);
    }
    co_await WaitForSecondsRealtime(0.5f);

    Links::Hero().SetAnimationUnscaled(false);
    gm.levelTransitioning = false;
    engine::Time::timeScale = 1;
}

// Time runs at full scale as soon as the load is done, unlike in the other level transitions,
// because the hero acts out the entry. The routine raises it, sets the jump pose and then moves on
// as its state leaves jump, land and ganbare in turn.
Routine InterstitalToLevel(GameManager& gm, std::string levelName, bool pixelate, bool pixelateIn) {
    gm.levelTransitioning = true;
    co_await WaitForSecondsRealtime(0.3f);

    if (gm.transitions) gm.transitions->FadeOut(pixelate, true, true, 0.4f);
    co_await WaitForSecondsRealtime(FadeTime(gm));

    gm.blackout = true;
    HideHeroStart();
    co_await WaitForSecondsRealtime(0.2f);

    LoadTargetScene(gm, levelName);
    while (LoadPending(gm)) co_await NextFrame();

    ResetHeroAndTools();
    if (HeroView hero = Links::Hero().View(); hero.object) {
        // Read after the reset, so the 2 units are added to wherever the reset left the hero.
        engine::Vector3 p = hero.position;
        Links::Hero().SetPosition({p.x, p.y + 2, p.z});
        Links::Hero().Pose("jump", HeroClip::jump);
    }
    engine::Time::timeScale = 1;
    // The flag is down while the hero's states play and goes up again only for the 0.4 s and 0.25
    // s pauses between them.
    gm.levelTransitioning = false;
    // Held at 0 for the whole entry; the matching 1 is set at the routine's very end, so a new
    // early exit would have to set it as well.
    SetCameraMovePercent(gm, 0);
    if (gm.transitions) gm.transitions->FadeIn(pixelateIn, true);
    co_await WaitForSecondsRealtime(0.02f);

    gm.blackout = false;
    while (HeroIn("jump")) co_await NextFrame();

    Links::Hero().SpawnDust();
    if (CameraShake* shake = Shake(gm)) {
        // Stays on until the land state ends, which spans the shake started here.
        shake->selfPositioning = true;
        shake->SinShakeCamera({0, 3}, 0.2f, 0.5f, true, true, false);
    }
    while (HeroIn("land")) co_await NextFrame();

    // Looked up again, since the camera or its shake may have gone during the wait.
    if (CameraShake* shake = Shake(gm)) shake->selfPositioning = false;
    gm.levelTransitioning = true;
    co_await WaitForSecondsRealtime(0.4f);

    gm.levelTransitioning = false;
    Links::Hero().Pose("ganbare", HeroClip::ganbareSingle);
    while (HeroIn("ganbare")) co_await NextFrame();

    gm.levelTransitioning = true;
    co_await WaitForSecondsRealtime(0.25f);

    gm.levelTransitioning = false;
    engine::Time::timeScale = 1;
    SetCameraMovePercent(gm, 1);
}

// The plain route: the time scale isn't frozen, no banner is shown and the target's interstital
// isn't checked. Without fadeIn the load starts immediately; with it the fixed waits add 1.5 s.
Routine LoadSceneNoEffectsProcess(GameManager& gm, std::string levelName, bool fadeIn) {
    gm.levelTransitioning = true;
    HideHeroStart();
    if (fadeIn) {
        if (gm.transitions) gm.transitions->FadeOut(false, true, false, 0.5f);
        co_await WaitForSecondsRealtime(1);
    }

    gm.blackout = true;
    LoadTargetScene(gm, levelName);
    while (LoadPending(gm)) co_await NextFrame();

    if (fadeIn) {
        if (gm.transitions) gm.transitions->FadeIn(false, true);
        co_await WaitForSecondsRealtime(0.5f);
    }

    ResetHeroAndTools();
    gm.levelTransitioning = false;
    gm.blackout = false;
    engine::Time::timeScale = 1;
}

Routine PreloadSceneCoroutine(GameManager& gm, std::string sceneName) {
    // The name and heldPreload are what LoadTargetScene later matches, so a transition to this
    // scene can take over the finished work.
    gm.preloadedScene = sceneName;
    gm.asyncLoad = engine::SceneManager::Current().LoadSceneAsync(sceneName);
    // Has to be set straight after the load starts, before it can complete and switch scenes by
    // itself.
    gm.asyncLoad->allowSceneActivation = false;
    gm.heldPreload = gm.asyncLoad;
    // A held load stops short of done until a transition lets it activate.
    while (LoadPending(gm)) {
        // The loop follows the shared asyncLoad, so if another load replaces it, the frames of
        // that one are counted and its end also ends this routine.
        ++gm.asyncLoadLoadFrames;
        float progress = gm.asyncLoad->progress();
        if (progress > 0.8999f && !gm.asyncLoadFramesShown) {
            Log::Info("ASYNC LOAD TOTAL FRAMES: " + std::to_string(gm.asyncLoadLoadFrames) +
                      "     p:" + FloatText(progress));
            gm.asyncLoadFramesShown = true;
        }
        co_await NextFrame();
    }
}

}  // namespace

void GameManager::EnterLevel(const std::string& goToLevel, bool setNewCurrentLevel) {
    // Tested first, so a refused call leaves levelResults untouched.
    if (levelTransitioning) return;
    if (setNewCurrentLevel && levelResults) levelResults->levelFileName = goToLevel;
    Log::Info("going to level: " + goToLevel);
    // The routine takes the name by value: it is suspended across many frames, and the caller's
    // string may be gone by then.
    StartRoutine(TransitionToLevel(*this, goToLevel, true, false, 0.4f, true, 1));
}

// Starts without testing levelTransitioning, so the caller has to know that no transition is
// running. The same goes for InterstitalGoToLevel and LoadSceneNoEffects.
void GameManager::LoadLevel(const std::string& level, bool pixelate, bool pixelateIn,
                            float initialPause, bool getReady, float transitionTimeScale) {
    StartRoutine(TransitionToLevel(*this, level, pixelate, pixelateIn, initialPause, getReady,
                                   transitionTimeScale));
}

void GameManager::ExitLevel(bool levelWon, const std::string& goToLevel, bool pixelateOut) {
    if (levelTransitioning) return;
    // Done before the transition starts, while the level being left is still loaded.
    if (LevelCoins* coins = LevelCoins::Instance.get()) coins->LeaveLevel(levelWon);
    tempEasyMode = false;
    StartRoutine(TransitionToLevel(*this, goToLevel, pixelateOut, true, 0, true, 1));
}

void GameManager::ExitToTitle(const std::string& goToLevel) {
    if (levelTransitioning) return;
    StartRoutine(TransitionToLevel(*this, goToLevel, true, false, 0, true, 1));
}

void GameManager::RetryLevel(bool fadeOut) {
    // Only a retry without the fade counts as a restart in the save record.
    if (!fadeOut)
        if (GameSaveData::GameData* record = CurrentRecord(*this)) ++record->levelRestarts;
    Links::Hero().StopDeathRest();
    // The leading :: selects the routine above; inside the class the plain name would find the
    // member function, which takes other arguments.
    if (!levelTransitioning) StartRoutine(::ResetLevelTransition(*this, fadeOut, false, false));
}

void GameManager::ResetLevelTransition(bool transitionOut, bool pixelate, bool pixelateIn) {
    Links::Hero().StopDeathRest();
    if (!levelTransitioning)
        StartRoutine(::ResetLevelTransition(*this, transitionOut, pixelate, pixelateIn));
}

void GameManager::InterstitalGoToLevel(const std::string& level, bool pixelate, bool pixelateIn,
                                       bool /*getReady*/) {
    StartRoutine(InterstitalToLevel(*this, level, pixelate, pixelateIn));
}

void GameManager::LoadSceneNoEffects(const std::string& levelName, bool fadeIn) {
    StartRoutine(LoadSceneNoEffectsProcess(*this, levelName, fadeIn));
}

void GameManager::PreloadScene(const std::string& sceneName) {
    // Reset for each preload, so its frame count starts at zero and is logged once.
    asyncLoadLoadFrames = 0;
    asyncLoadFramesShown = false;
    StartRoutine(PreloadSceneCoroutine(*this, sceneName));
}

bool GameManager::CheckInterstital() {
    if (demo) return false;
    LevelData* level = LevelData::Instance.get();
    if (!level) {
        Log::Info("no level data found");
        return false;
    }
    const std::string& name = level->interstital;
    if (name.empty()) {
        Log::Info("no interstial found");
        return false;
    }
    Log::Info("Found '" + name + "' interstital");
    GameSaveData::GameData* record = CurrentRecord(*this);
    // With no save record nothing can be marked as played, so the interstital is shown each time.
    // This function only asks; recording the name is left to whoever starts the scene.
    if (!record || !record->interstitals.Contains(name)) return true;
    Log::Info("interstital has already been palyed once");
    return false;
}

void GameManager::StartInterstital() {
    LevelData* level = LevelData::Instance.get();
    if (!level) return;
    // Copied before the load starts, because LevelData may not outlast the scene it belongs to and
    // the name is used again below.
    std::string name = level->interstital;
    StartRoutine(LoadSceneNoEffectsProcess(*this, name, false));
    // Recorded as soon as the routine is started, not after the load as in TransitionToLevel.
    if (GameSaveData::GameData* record = CurrentRecord(*this)) record->interstitals.Add(name);
}

void GameManager::GetReadyText() {
    if (!LevelData::Instance) return;
    // An empty reference falls back to the banner's resource path.
    engine::GameObject* banner = rec ? rec->getReady.get() : nullptr;
    std::string error;
    if (!banner) banner = engine::Runtime::Current().loader().Template(kGetReadyTemplate, error);
    if (!banner) {
        Log::Warning("no get-ready banner: " + error);
        return;
    }
    engine::Transform* cam = CameraTransform(*this);
    // Attached to the camera so that the banner keeps its place in the view; the position below is
    // therefore relative to it.
    engine::GameObject* copy = engine::Instantiate(*banner, cam);
    copy->transform().SetLocalPosition({0, 0, -1});
}
