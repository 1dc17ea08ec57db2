/*
 * Counts down updates, asks the game manager to preload the next scene, and enters it once the
 * cutscene reports sceneComplete. With no CutsceneManager on the object it requests the preload
 * and disables itself, so the scene is not entered from here.
 */
#include "core/scene_preloader.h"

#include <limits>

#include "core/game_manager.h"
#include "cutscenes/cutscene_manager.h"
#include "engine/platform/log.h"

void ScenePreloader::Awake() {
    gm = GameManager::Instance;
    cm = GetComponent<CutsceneManager>();
}

void ScenePreloader::Update() {
    int32_t before = preloadCountdown;
    // Stops at the smallest int32_t, because decrementing past it would be undefined overflow.
    if (preloadCountdown > std::numeric_limits<int32_t>::min()) --preloadCountdown;
    // Tests the value from before the decrement: a countdown of 3 is seen as 3, 2, 1, and the
    // third update goes on.
    if (before >= 2) return;
    if (!gm) gm = GameManager::Instance;
    if (!cm) {
        NoCMLoad();
        return;
    }
    if (!preloaded) {
        PreloadConditions();
        if (!preloaded) return;
    }
    // goingToNewScene keeps later updates from requesting the load again.
    if (!goingToNewScene && cm->sceneComplete) EnterScene();
}

void ScenePreloader::PreloadScene(const std::string& sceneName) {
    if (GameManager* g = gm.get()) g->PreloadScene(sceneName);
    sceneToEnter = sceneName;
    preloaded = true;
    engine::Log::Info(sceneName + " preloaded.");
}

void ScenePreloader::EnterScene() {
    engine::Log::Info("trying to enter scene");
    goingToNewScene = true;
    GameManager* g = gm.get();
    if (!g) return;
    CutsceneManager* c = cm.get();
    if (c && c->noSceneChangeEffect)
        g->LoadSceneNoEffects(sceneToEnter, false);
    else
        g->LoadLevel(sceneToEnter, c ? c->pixelate : true, c ? c->pixelateIn : false, 0.4f, true,
                     1);
}

void ScenePreloader::NoCMLoad() {
    GameManager* g = gm.get();
    if (!goToSceneDemo.empty() && g && g->demo)
        PreloadScene(goToSceneDemo);
    else if (g)
        g->PreloadScene(goToScene);
    SetEnabled(false);
}

void ScenePreloader::PreloadConditions() {
    GameManager* g = gm.get();
    if (!goToSceneDemo.empty() && g && g->demo)
        PreloadScene(goToSceneDemo);
    else
        PreloadScene(goToScene);
}
