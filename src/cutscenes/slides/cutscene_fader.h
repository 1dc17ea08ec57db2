#pragma once
// The full-screen black sprite a slide show fades through: darkening, a short black hold, then
// brightening, or staying black after the last slide.
#include <memory>

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Material;
class Sprite;
class SpriteRenderer;
}  // namespace engine

class CutsceneFader : public engine::Component {
  public:
    float fadeTime = 0;
    float timer = 0;
    bool active = false;
    bool fadeOut = false;
    float pauseTime = 0.1f;
    bool useMaterial = false;
    engine::Ref<engine::SpriteRenderer> sr;
    bool endDark = false;

    void Update() override;

    void Setup(std::shared_ptr<engine::Sprite> whitePx, float time, bool startDark);
    void SetMaterial(std::shared_ptr<engine::Material> mat);
    void StartFade();
    void Skip();
    float GetTimeLeft() const { return fadeOut ? 0 : timer; }

  private:
    // The share of the fade still to run; a fade of no length is already over.
    float Share() const;
    void SetEffect(float value);
};
