/*
 * Lets the player change the screen scale with the d-pad. Start borrows the d-pad from the cursor
 * and reads the current scale; each Update applies input, then hands the result to the renderer,
 * the game manager and the label; OnDisable returns the d-pad.
 */
#include "core/camera/screen_size_adjust.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/camera/pixel_perfect_renderer.h"
#include "core/cursor/game_cursor.h"
#include "core/input/input_manager.h"
#include "core/input/player_inputs.h"
#include "core/manager/game_manager.h"
#include "core/save/named_members.h"
#include "engine/math/mathf.h"
#include "engine/time/time.h"

std::string ScreenSizeAdjust::PercentText(float value) {
    return "- " + std::to_string(engine::mathf::RoundToInt(value * 100)) + "% -";
}

void ScreenSizeAdjust::Start() {
    gm = GameManager::Instance.get();
    am = gm ? gm->am.get() : nullptr;
    ppr = PixelPerfectRenderer::Main();
    if (InputManager* input = InputManager::Instance.get())
        playerInputs = input->playerInputs.get();
    GameCursor* cursor = gm ? gm->cursor.get() : nullptr;
    // Remembered so that OnDisable gives the d-pad back only if it was taken here.
    dpadWasOk = cursor && cursor->allowDpad;
    if (dpadWasOk) cursor->allowDpad = false;
    if (gm) scale = gm->screenScale;
}

void ScreenSizeAdjust::Update() {
    Controls();
    if (ppr) ppr->screenScale = {scale, scale};
    if (gm) gm->screenScale = scale;
    shown_ = PercentText(scale);
    if (text) named_members::SetString(*text, "text", shown_);
}

void ScreenSizeAdjust::OnDisable() {
    if (!dpadWasOk) return;
    if (GameCursor* cursor = gm ? gm->cursor.get() : GameCursor::Instance.get())
        cursor->allowDpad = true;
}

void ScreenSizeAdjust::Controls() {
    const PlayerInputs* in = playerInputs;
    if (!in) return;
    // Unscaled time keeps the repeat running at the same pace when game time is slowed or stopped.
    const float dt = engine::Time::unscaledDeltaTime;
    if (in->DpadRight.WasPressed() || in->DpadUp.WasPressed()) {
        timer = firstNotchTime;
        // Must be set before Notch, which copies it to lastDir. Holding repeats only while both
        // match, so pressing the opposite direction ends this one's repeat.
        currentDir = "rt";
        Notch(scale, 1, scaleIncrementX);
    } else if ((in->DpadRight.IsPressed() || in->DpadUp.IsPressed()) && currentDir == lastDir &&
               lastDir == "rt") {
        timer -= dt;
        if (timer < 0) {
            Notch(scale, 1, scaleIncrementX);
            timer = notchTime;
        }
    }
    if (in->DpadLeft.WasPressed() || in->DpadDown.WasPressed()) {
        timer = firstNotchTime;
        currentDir = "lf";
        Notch(scale, -1, scaleIncrementX);
    } else if ((in->DpadLeft.IsPressed() || in->DpadDown.IsPressed()) && currentDir == lastDir &&
               lastDir == "lf") {
        timer -= dt;
        if (timer < 0) {
            Notch(scale, -1, scaleIncrementX);
            timer = notchTime;
        }
    }
}

void ScreenSizeAdjust::Notch(float& value, int dir, float) {
    // One notch is a hundredth, kept within 0.6 to 1: from 0.85 up gives 0.86, and at 1 it stays
    // 1, though the tick still plays.
    value = std::clamp(value + static_cast<float>(dir) * 0.01f, 0.6f, 1.0f);
    lastDir = currentDir;
    if (am) am->Play(tickSound, 1, 0, 0, 1, false, -1, false);
}
