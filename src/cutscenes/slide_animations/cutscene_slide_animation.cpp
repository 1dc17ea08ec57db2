#include "cutscenes/slide_animations/cutscene_slide_animation.h"

#include "engine/time/time.h"

void CutsceneSlideAnimation::Update() {
    if (!playing) return;
    timer += engine::Time::deltaTime;
    // A slide of no length is over at once.
    playPercent = totalTime > 0 ? timer / totalTime : 1.0f;
    SlideUpdate();
}

void CutsceneSlideAnimation::Play() {
    playing = true;
    PlaySetup();
}
