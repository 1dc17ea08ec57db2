#pragma once
// One slide of a slide show: a group of sprites that waits where it was authored until the
// cutscene plays it at the stage point, with the slide animations it carries.
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

class CutsceneSlideAnimation;

class CutsceneSlide : public engine::Component {
  public:
    float frameTime = 2;
    bool useUnscaledTime = true;
    float timer = 0;
    bool complete = false;
    std::vector<engine::Ref<CutsceneSlideAnimation>> slideAnimation;
    float modifyFrameCompleteTimer = 0;
    bool playing = false;
    engine::Vector2 offScreenPos;

    void Awake() override;
    void LateUpdate() override;

    void Play(engine::Vector2 slidePos);
    void End();
    virtual void FrameUpdate() {}
};
