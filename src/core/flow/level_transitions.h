#pragma once
// The fade and pixelate effect of scene changes, on the game manager's object. A fade runs for
// fadeTime real seconds; each frame it writes the fade into the screen-effect material ("_Fade")
// and the overlay's alpha, and a pixelated fade shrinks the renderer's game resolution.
#include <memory>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Material;
class Sprite;
}  // namespace engine

class Fader;
class GameManager;
class PixelPerfectRenderer;

class LevelTransitions : public engine::Component {
  public:
    bool transitioning = false;
    bool complete = false;
    float fadeTime = 0.65f;
    bool pixelate = false;
    bool fadeToBlack = true;
    bool fadeOut = true;
    float transitionPercent = 0;
    float fadeTimer = 0;
    float startPixelateVal = 0.5f;
    float endPixelateVal = 0.05f;
    float smoothingMultiplier = 0.1f;
    engine::Ref<engine::GameObject> blackoutModal;
    std::shared_ptr<engine::Sprite> blackoutSprite;
    float resPercent = 1;
    // The game's full virtual resolution in pixels; the renderer and the camera keep it current.
    engine::Vector2 fullRes{341, 224};
    engine::Vector2 fullResWide{340, 224};
    engine::Vector2 fullResSquare{256, 224};
    std::shared_ptr<engine::Material> screenMaterial;
    std::shared_ptr<engine::Material> smoothMaterial;
    engine::Ref<PixelPerfectRenderer> ppr;
    engine::Ref<GameManager> gm;
    engine::Ref<Fader> fader;

    void Awake() override;
    void Update() override;

    void FadeOut(bool pixelate, bool fadeToBlack, bool whiteFade, float fadeTime);
    void FadeIn(bool pixelate, bool fadeFromBlack);
    void Reset();
    // Dark at once, until the next FadeIn with fadeFromBlack.
    void Blackout();
    void SetFadeTime(float fadeTime) { this->fadeTime = fadeTime; }
    void EndFade();
    void ResetRes();
    void ResizeRes(float resPercent);
    void MakeModal();
    void MakeBlackoutSprite(engine::Color c);

    // The resolution fraction of a pixelated fade at percent t (before ResizeRes); the pixel
    // smoothing shrinks both ends by smoothingMultiplier.
    float PixelateFraction(float t, bool fadingOut, bool smoothing) const;

  private:
    void FetchRenderer();
    void SetWhiteTransition(float value);
    Fader* Overlay();
    void WriteFade(float p);

    // The fade last written; 0 is the picture a run starts with.
    float writtenFade_ = 0;
};
