/*
 * Turns a press into a PauseGame call chosen by the kind of scene. Awake must come before Start:
 * it picks the position that Start scales to the render size, and sets the expandBounds that the
 * base Start adds to the rectangle.
 */
#include "core/touch/touch_settings_button.h"

#include "core/links/links.h"
#include "core/manager/game_manager.h"
#include "core/touch/touch_control_seams.h"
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
        if (Links::WorldMap().LevelUnlockerBusy()) return;
        // An unset hook counts as a disabled cursor, so the press is ignored.
        if (!TouchControlSeams::cursorEnabled || !TouchControlSeams::cursorEnabled()) return;
    }
    if (Links::WorldMap().MinigameMenuPresent())
        gm->PauseGame(false, true);
    else
        gm->PauseGame(!worldMap, false);
    ButtonRelease(true);
}
