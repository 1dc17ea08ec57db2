#pragma once
// Preloads the next scene while a cutscene or a title screen shows, and enters it once the
// cutscene on the same object has finished. It waits three frames before it acts, so the scene
// around it has settled.
#include <cstdint>
#include <string>

#include "engine/object/component.h"
#include "engine/object/object.h"

class GameManager;
class SceneCutscene;

class ScenePreloader : public engine::Component {
  public:
    std::string goToScene;
    bool preloaded = false;
    bool goingToNewScene = false;
    engine::Ref<engine::Component> cm;  // the cutscene driver beside it (a SceneCutscene)
    engine::Ref<GameManager> gm;
    std::string goToSceneDemo;
    std::string sceneToEnter;
    int32_t preloadCountdown = 4;

    void Awake() override;
    void Update() override;

    SceneCutscene* Cutscene() const;
    void PreloadScene(const std::string& sceneName);
    void EnterScene();
    // Without a cutscene manager: preload and leave the entry to whatever later goes there.
    virtual void NoCMLoad();
    virtual void PreloadConditions();
};
