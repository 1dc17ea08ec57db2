#pragma once
// The frame drawn round the screen while time is frozen for placing: its material opacity
// ("_Alpha") fades in and out over 0.1 s on request, and only in place-on-release mode without
// slow-on-press. One per scene.
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class SpriteRenderer;
}

class GameManager;

class FreezeTimeFrame : public engine::Component {
  public:
    static inline engine::Ref<FreezeTimeFrame> Instance;

    float fadeTime = 0.1f;
    float fadeTimer = 0;
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Ref<GameManager> gm;
    bool show = false;

    FreezeTimeFrame() = default;
    FreezeTimeFrame(const FreezeTimeFrame&) = default;

    void Awake() override;
    void Start() override;
    void Update() override;

    void ShowFrame() { show = true; }
    void HideFrame() { show = false; }

  private:
    void SetAlpha(float alpha);
};
