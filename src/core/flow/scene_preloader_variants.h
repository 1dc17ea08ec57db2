#pragma once
// The three scene preloaders of particular scenes: the title screen's (preloads the first scene
// of a new game when every slot is empty), the interstitial scenes' (preloads the level the
// interstitial belongs to) and the logo scene's (the language choice on a first start, else the
// title screen).
#include <string>

#include "core/flow/scene_preloader.h"
#include "engine/object/object.h"

class SaveSlot;

class NewGamePreloader : public ScenePreloader {
  public:
    engine::Ref<SaveSlot> slotA;
    engine::Ref<SaveSlot> slotB;
    engine::Ref<SaveSlot> slotC;
    engine::Ref<SaveSlot> demoSlot;
    std::string introScene;

    void NoCMLoad() override;
};

class InterstitialLevelPreloader : public ScenePreloader {
  public:
    void Start() override;
};

class PostLogoSceneLoad : public ScenePreloader {
  public:
    std::string titleScreenScene = "Title Screen";
    std::string languageSelectScreen = "Language Select";
    bool debugLanguage = false;

    void PreloadConditions() override;
};
