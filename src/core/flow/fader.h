#pragma once
// The full-screen fade overlay ("Prefabs/Fader"): one image over the whole view whose alpha is
// the fade. Made on first use, it survives scene loads and stays over the main camera's view.
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class SpriteRenderer;
}

class Fader : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/Fader";
    static inline engine::Ref<Fader> _instance;

    engine::Ref<engine::SpriteRenderer> faderImage;

    // The overlay, made from its template on first use; null (with the error logged) when the
    // template can't be loaded.
    static Fader* GetInstance();
    void SetAlpha(float value);

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;
};
