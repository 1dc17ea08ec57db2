#pragma once
// What animates a slide's sprites while the slide plays, driven by the share of the slide's
// running time that has passed, on game time. An animation plays once a scene: replaying its
// slide does not restart it, and it runs on after its slide has ended.
#include "engine/object/component.h"
#include "engine/object/object.h"

class CutsceneSlide;

class CutsceneSlideAnimation : public engine::Component {
  public:
    float totalTime = 0;
    float timer = 0;
    float playPercent = 0;  // timer / totalTime, not clamped
    engine::Ref<CutsceneSlide> slideRef;
    bool playing = false;

    void Update() override;

    void Play();
    virtual void PlaySetup() {}
    virtual void SlideUpdate() {}
};
