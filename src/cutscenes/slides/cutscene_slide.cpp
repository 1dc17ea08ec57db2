/*
 * Moves a slide between its authored place, saved in Awake, and the stage point, and reports
 * through a timer when it has been shown long enough.
 */
#include "cutscenes/slides/cutscene_slide.h"

#include "cutscenes/slide_animations/cutscene_slide_animation.h"
#include "engine/object/transform.h"
#include "engine/time/time.h"

void CutsceneSlide::Awake() {
    engine::Vector3 p = transform().position();
    offScreenPos = {p.x, p.y};
}

void CutsceneSlide::Play(engine::Vector2 slidePos) {
    timer = 0;
    complete = false;
    transform().SetPosition({slidePos.x, slidePos.y, 0});
    playing = true;
    for (auto& ref : slideAnimation) {
        CutsceneSlideAnimation* a = ref.get();
        if (!a) continue;
        // Set before PlaySetup runs, so that it can already read them.
        a->slideRef = this;
        a->playing = true;
        a->totalTime = frameTime;
        a->PlaySetup();
    }
}

void CutsceneSlide::End() {
    playing = false;
    transform().SetPosition({offScreenPos.x, offScreenPos.y, 0});
}

void CutsceneSlide::LateUpdate() {
    // The timer runs off stage too, so complete may be true before the slide is shown; Play has to
    // reset both.
    timer += useUnscaledTime ? engine::Time::unscaledDeltaTime : engine::Time::deltaTime;
    FrameUpdate();
    if (timer > frameTime) complete = true;
}
