/*
 * Places the button for gameplay or the map and turns a press into the pause that fits the scene,
 * unless the game is already paused or changing level.
 */
#include "core/touch_settings_button.h"

#include "core/game_manager.h"
#include "core/touch_control_seams.h"
#include "engine/render/sprite_renderer.h"

void TouchSettingsButton::Awake() {
    originalLoc = transform().localPosition();
    expandBounds = 0.22f;
    gm = GameManager::Instance;
    if (changePosition && gm)
        transform().SetLocalPosition(gm->gameplayLevel ? position : mapPosition);
}

void TouchSettingsButton::Start() {
    TouchButton::Start();
    SetPositionViaScreenResolution();
}

void TouchSettingsButton::Update() {
    UpdateShownOnlyInTouchMode();
}

void TouchSettingsButton::ButtonDown() {
    if (!gm || gm->pause || gm->levelTransitioning) return;
    if (worldMap) {
        // The two empty entries act in opposite ways: no unlocker lets the press through, no
        // cursor blocks it.
        if (TouchControlSeams::levelUnlockerBusy && TouchControlSeams::levelUnlockerBusy()) return;
        if (!TouchControlSeams::cursorEnabled || !TouchControlSeams::cursorEnabled()) return;
    }
    const bool minigame =
        TouchControlSeams::minigameMenuPresent && TouchControlSeams::minigameMenuPresent();
    // A present minigame menu takes precedence over worldMap.
    if (minigame)
        gm->PauseGame(false, true);
    else
        gm->PauseGame(!worldMap, false);
    ButtonRelease(true);
}
