#pragma once
// Templates of the game manager's windows, authored on its object. An empty reference makes the
// opening operation fall back to the window's resource path.
#include "engine/object/component.h"
#include "engine/object/object.h"

// The get-ready banner's resource path, for an empty `getReady`.
inline constexpr const char* kGetReadyTemplate = "Prefabs/Get_Ready";

class ResourceRefs : public engine::Component {
  public:
    static inline engine::Ref<ResourceRefs> Instance;

    engine::Ref<engine::GameObject> pauseMenu;
    engine::Ref<engine::GameObject> dialogWindow;
    engine::Ref<engine::GameObject> minigamePauseMenu;
    engine::Ref<engine::GameObject> worldMapPauseMenu;
    engine::Ref<engine::GameObject> settingsMenu;
    engine::Ref<engine::GameObject> graphicsMenu;
    engine::Ref<engine::GameObject> difficultyMenu;
    engine::Ref<engine::GameObject> languageSelectMenu;
    engine::Ref<engine::GameObject> cheatsMenu;
    engine::Ref<engine::GameObject> getReady;
    engine::Ref<engine::GameObject> saveGameText;
    engine::Ref<engine::GameObject> snesFrame;
    engine::Ref<engine::GameObject> skipAnimation;
    engine::Ref<engine::GameObject> adjustScreenScale;
    engine::Ref<engine::GameObject> levelResetWarning;

    // The first one is the instance; a later copy removes itself (the component only).
    void Awake() override;
};
