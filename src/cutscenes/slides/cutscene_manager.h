#pragma once
// Drives one slide-show scene: each slide's text written by the typewriter, a press to hurry a
// slide, optional fades to black between slides, a hold of any button to skip the whole show,
// and at the end the load of the scene that follows (or, beside a scene preloader, only the
// flag that lets the preloader enter its scene).
#include <memory>
#include <string>
#include <vector>

#include "core/links/scene_objects.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AudioClip;
class Material;
class Sprite;
class Transform;
}  // namespace engine

class CutsceneFader;
class CutsceneSlide;
class CutsceneText;
class GameManager;
class InputManager;
class PlayerInputs;

class CutsceneManager : public engine::Component, public SceneCutscene {
  public:
    std::string textKey = "intro";
    std::vector<std::string> text;
    std::vector<engine::Ref<CutsceneSlide>> slides;
    std::shared_ptr<engine::AudioClip> music;
    bool loop = true;
    bool waitForStart = false;
    bool musicStarted = false;
    engine::Ref<CutsceneText> cutsceneText;
    bool useCutsceneTextComplete = true;
    engine::Ref<engine::GameObject> slide;  // the stage point
    float postCompletePause = 2;
    bool pixelate = true;
    bool noSceneChangeEffect = false;
    bool pixelateIn = false;
    std::string postCutsceneScene = "World Select";
    std::string postCutsceneSceneDemo;
    bool useSceneCompleteFlag = false;
    bool sceneComplete = false;
    bool sendIntroEmail = false;
    // Who the "Intro Watched" report says it is from.
    std::string introReportSender = "intro-report@fuzzle.invalid";
    bool loading = false;
    bool fade = false;
    std::shared_ptr<engine::Sprite> fadeWhitePixel;
    std::shared_ptr<engine::Material> faderMaterial;
    float fadeTime = 0.5f;
    std::vector<bool> fades;
    bool startDark = false;
    bool endDark = false;
    bool skippable = true;
    bool holdToSkip = true;
    float holdToSkipTimer = 0;
    float holdToSkipTime = 3;
    engine::Ref<engine::GameObject> holdToSkipObj;
    bool skipped = false;
    float completeTimer = 0;
    int currentIndex = -1;
    engine::Ref<CutsceneSlide> currentSlide;
    float minSlidetime = 0.25f;
    float minSlidetimer = 0;
    std::vector<float> minFrameSkipTime;
    engine::Ref<CutsceneFader> fader;
    engine::Ref<GameManager> gm;
    PlayerInputs* playerInputs = nullptr;
    engine::Ref<InputManager> im;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    virtual void FinishCutscene();
    int GetCurrentSlide() const { return currentIndex; }
    void NextSlide();
    void ShowContent();
    void GetText();
    void MakeFade();
    void SendEmail();

    // SceneCutscene
    bool SceneComplete() const override { return sceneComplete; }
    bool Pixelate() const override { return pixelate; }
    bool NoSceneChangeEffect() const override { return noSceneChangeEffect; }
    bool PixelateIn() const override { return pixelateIn; }

  private:
    bool Pressed() const;
    bool SkipHeld() const;
    bool SlideComplete() const;
    bool FadesAfter(int index) const;
    bool Transitioning() const;
    void HoldToSkip();
};
