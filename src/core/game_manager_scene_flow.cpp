// The game manager's scene changes. For now the plain load without effects; the fades, the
// retry, the interstitial entry and the preload come with the scene flow.
#include "core/game_manager.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"

void GameManager::LoadSceneNoEffects(const std::string& levelName, bool fadeIn) {
    StartRoutine(LoadSceneNoEffectsProcess(levelName, fadeIn));
}

engine::Routine GameManager::LoadSceneNoEffectsProcess(std::string levelName, bool /*fadeIn*/) {
    levelTransitioning = true;
    blackout = true;
    std::shared_ptr<engine::AsyncOperation> load =
        engine::SceneManager::Current().LoadSceneAsync(levelName);
    asyncLoad = load;
    while (!load->isDone()) co_await engine::NextFrame();
    levelTransitioning = false;
    blackout = false;
    engine::Time::timeScale = 1;
}
