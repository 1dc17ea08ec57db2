#pragma once
// The driver of a cutscene scene. For now only what a scene preloader on the same object reads:
// whether the cutscene has finished and how the next scene is to be entered. The slide show that
// sets sceneComplete comes with the cutscenes; until then a scene authors it.
#include "core/links/scene_objects.h"
#include "engine/object/component.h"

class CutsceneManager : public engine::Component, public SceneCutscene {
  public:
    bool pixelate = true;              // pixelated fade-out when leaving
    bool noSceneChangeEffect = false;  // leave without fade or pixelation
    bool pixelateIn = false;           // pixelated fade-in of the next scene
    bool sceneComplete = false;        // the preloaded scene may be entered

    // SceneCutscene
    bool SceneComplete() const override { return sceneComplete; }
    bool Pixelate() const override { return pixelate; }
    bool NoSceneChangeEffect() const override { return noSceneChangeEffect; }
    bool PixelateIn() const override { return pixelateIn; }
};
