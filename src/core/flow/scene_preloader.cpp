/*
 * Counts down a few updates, preloads a scene, and enters it once the cutscene beside it is
 * complete. PreloadScene notes the name in sceneToEnter, which EnterScene reads, so it has to run
 * first. Subclasses change the choice of scene through NoCMLoad and PreloadConditions.
 */
#include "core/flow/scene_preloader.h"

#include <limits>

#include "core/links/scene_objects.h"
#include "core/manager/game_manager.h"
#include "engine/platform/log.h"

void ScenePreloader::Awake() {
    gm = GameManager::Instance;
    cm = dynamic_cast<engine::Component*>(GetComponent<SceneCutscene>());
}

void ScenePreloader::Update() {
    // The test below uses the count before the decrement: starting at 4, the updates that see 4, 3
    // and 2 return, and the fourth, seeing 1, acts.
    int32_t before = preloadCountdown;
    // The count goes on below zero; stopping at the minimum avoids signed overflow.
    if (preloadCountdown > std::numeric_limits<int32_t>::min()) --preloadCountdown;
    if (before >= 2) return;
    if (!gm) gm = GameManager::Instance;
    SceneCutscene* cutscene = Cutscene();
    if (!cutscene) {
        NoCMLoad();
        return;
    }
    if (!preloaded) {
        PreloadConditions();
        if (!preloaded) return;
    }
    // EnterScene sets goingToNewScene first, so the load is requested once.
    if (!goingToNewScene && cutscene->SceneComplete()) EnterScene();
}

SceneCutscene* ScenePreloader::Cutscene() const {
    return dynamic_cast<SceneCutscene*>(cm.get());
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
    SceneCutscene* c = Cutscene();
    if (c && c->NoSceneChangeEffect())
        g->LoadSceneNoEffects(sceneToEnter, false);
    else
        g->LoadLevel(sceneToEnter, c ? c->Pixelate() : true, c ? c->PixelateIn() : false, 0.4f,
                     true, 1);
}

void ScenePreloader::NoCMLoad() {
    GameManager* g = gm.get();
    if (!goToSceneDemo.empty() && g && g->demo)
        PreloadScene(goToSceneDemo);
    else if (g)
        g->PreloadScene(goToScene);
    // Disabling stops further updates, which would otherwise repeat the preload.
    SetEnabled(false);
}

void ScenePreloader::PreloadConditions() {
    GameManager* g = gm.get();
    if (!goToSceneDemo.empty() && g && g->demo)
        PreloadScene(goToSceneDemo);
    else
        PreloadScene(goToScene);
}
