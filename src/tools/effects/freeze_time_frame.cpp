/*
 * Eases a material's opacity towards shown or hidden. ShowFrame and HideFrame only set `show`;
 * Update moves `fadeTimer` towards the matching end and turns it into alpha.
 */
#include "tools/effects/freeze_time_frame.h"

#include <algorithm>
#include <cmath>

#include "core/manager/game_manager.h"
#include "engine/object/world.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"

void FreezeTimeFrame::Awake() {
    // A second instance destroys its own object and leaves the first registered.
    if (Instance && Instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
}

void FreezeTimeFrame::Start() {
    gm = GameManager::Instance;
    sr = GetComponent<engine::SpriteRenderer>();
    SetAlpha(0);
    show = false;
}

void FreezeTimeFrame::Update() {
    if (!gm || !gm->mouseUpPlace || gm->slowTimeOnMousedown) {
        SetAlpha(0);
        return;
    }
    const float goal = show ? fadeTime : 0.0f;
    const float step = engine::Time::unscaledDeltaTime;
    // Snapping within one step prevents overshoot: with steps of 0.016 the timer reaches 0.096,
    // then lands on 0.1.
    if (std::abs(goal - fadeTimer) <= step)
        fadeTimer = goal;
    else
        fadeTimer += fadeTimer < goal ? step : -step;
    fadeTimer = std::clamp(fadeTimer, 0.0f, fadeTime);
    SetAlpha(fadeTime > 0 ? fadeTimer / fadeTime : 0.0f);
}

void FreezeTimeFrame::SetAlpha(float alpha) {
    if (sr) sr->material().SetFloat("_Alpha", alpha);
}
