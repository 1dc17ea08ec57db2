// The time-slow meter of the placing controller. All meter arithmetic runs on the real frame
// time, because the time scale it sets may be 0.
#include <algorithm>

#include "core/input/cheats.h"
#include "core/input/player_inputs.h"
#include "core/manager/game_manager.h"
#include "core/touch/touch_time_button.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "tools/placing/block_place_controller.h"
#include "tools/placing/tool_links.h"
#include "tools/stock/tile_inventory.h"

using engine::Time;

// A held mouse click counts only when mouseUpPlace and slowTimeOnMousedown are set and touch mode
// is off. Shift, the left trigger, the right click and the touch button count regardless of those
// settings.
bool BlockPlaceController::SlowControlHeld() const {
    const PlayerInputs* in = playerInputs;
    if (in && gm && gm->mouseUpPlace && gm->slowTimeOnMousedown && in->Click.IsPressed() &&
        !gm->touchMode)
        return true;
    if (in && (in->Shift.IsPressed() || in->LeftTrigger.IsPressed() || in->RightClick.IsPressed()))
        return true;
    TouchTimeButton* button = TouchTimeButton::Instance.get();
    return button && button->pressed;
}

// One frame of slowed time: drain the meter, then derive the time scale from what is left. It sets
// useCooldownSetReady and camHeld, which the next RegainTime call acts on once and clears.
void BlockPlaceController::TimeSlow() {
    const float dt = Time::unscaledDeltaTime;
    useCooldownSetReady = true;
    camHeld = true;
    ToolCamera::HoldPosition(1);
    if (slowTimePercent > 0) {
        // With timeDecayRate 1, freezeTime 4 and freezeTimeMod 1 the meter loses 0.25 a second and
        // lasts 4 seconds; doubleSlow stretches that to 8.
        float drain = (1 / (gm->freezeTime * gm->freezeTimeMod)) * timeDecayRate * dt;
        if (gm->cheats && gm->cheats->doubleSlow) drain *= 0.5f;
        slowTimePercent -= drain;
        if (!ToolCursor::MouseMode() && slowTimePercent > 1 - pausePercent)
            slowTimePercent += controllerHandicap * dt;
        if (slowTimePercent <= 0) {
            slowTimePercent = 0;
            timeBroke = true;
            PlaySound(timeBreakSnd, 1.25f);
            ColorBar(timeBreakColor);
            return;
        }
    }
    // A meter above 1 - pausePercent stops time outright. With pausePercent 0.3, a meter of 0.8
    // gives -0.1 and so a scale of 0, while 0.4 gives 0.3; time speeds up as the meter empties.
    const float scale = 1 - pausePercent - slowTimePercent;
    if (scale < 0) {
        Time::timeScale = 0;
    } else {
        Time::timeScale = scale;
        ColorBar(slowingColor);
    }
    if (slowTimePercent < 0.25f) {
        ColorBar(flicker ? timeBreakColor : engine::Color::white());
        flicker = !flicker;
    }
    timeOutRepeatTimer += dt;
    // The warning repeats faster as the meter falls: about every 0.26 s at a meter of 0.5 and
    // every 0.06 s at 0.1.
    if (slowTimePercent < 0.66f && timeRunningOut &&
        timeOutRepeatTimer > (slowTimePercent + 0.02f) * 0.5f) {
        timeOutRepeatTimer = 0;
        PlaySound(timeRunningOut, 1);
    }
    SetBar(slowTimePercent * 90, nullptr);
    ToolCamera::SetTimeSlowFreezeCam(0);
}

void BlockPlaceController::RegainTime() {
    const float dt = Time::unscaledDeltaTime;
    // Starts the cooldown once, on the first call after a slowed stretch. Without the flag, later
    // calls would keep resetting the timer.
    if (useCooldownSetReady) {
        useCooldownSetReady = false;
        useCooldownTimer = useCooldown;
    }
    if (camHeld) {
        ToolCamera::SmoothLookAtPlayer(1, false);
        camHeld = false;
    }
    if (Time::timeScale < 1) Time::timeScale = std::min(1.0f, Time::timeScale + timeReturn * dt);
    if (slowTimePercent < 1) {
        // After a break this method leaves the bar's colour alone until the meter is full.
        // Otherwise the normal colour returns as soon as the meter reaches 1 - pausePercent.
        if (!timeBroke) ColorBar(slowingColor);
        slowTimePercent += timeRegainRate * dt;
        if (slowTimePercent >= 1 - pausePercent && !timeBroke) ColorBar(normalColor);
        if (slowTimePercent >= 1) {
            slowTimePercent = 1;
            timeBroke = false;
            ColorBar(normalColor);
        }
    }
    SetBar(slowTimePercent * 90, nullptr);
    ToolCamera::SetTimeSlowFreezeCam(1);
}

void BlockPlaceController::SetBar(float meterScaleX, const engine::Color* color) {
    engine::GameObject* bar = inventory ? inventory->timeBar.get() : nullptr;
    if (!bar) return;
    bar->transform().SetLocalScale({meterScaleX, 1, 1});
    if (color) ColorBar(*color);
}

void BlockPlaceController::ColorBar(const engine::Color& color) {
    engine::GameObject* bar = inventory ? inventory->timeBar.get() : nullptr;
    if (!bar) return;
    if (auto* sr = bar->GetComponent<engine::SpriteRenderer>()) sr->color = color;
}
