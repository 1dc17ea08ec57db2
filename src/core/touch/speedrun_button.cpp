/*
 * Slides the button off and back as speed mode changes, while TouchButton handles the presses.
 * Hide and Show move it by a relative step, so the hidden flag must stop either from running twice
 * in a row, or the button would drift.
 */
#include "core/touch/speedrun_button.h"

#include "core/manager/game_manager.h"

void SpeedrunButton::Awake() {
    if (!BecomePersistentInstance(Instance)) return;
    gm = GameManager::Instance;
    transform().SetLocalPosition(position);
    originalLoc = position;
}

void SpeedrunButton::Start() {
    TouchButton::Start();
    SetPositionViaScreenResolution();
}

void SpeedrunButton::Update() {
    UpdateShownOnlyInTouchMode();
}

void SpeedrunButton::LateUpdate() {
    if (!gm) return;
    // Coming back needs touch mode as well; leaving does not.
    if (gm->speedModeEnabled && hidden && gm->touchMode)
        Show();
    else if (!gm->speedModeEnabled && !hidden)
        Hide();
}

void SpeedrunButton::Hide() {
    if (hidden) return;
    hidden = true;
    transform().SetPosition(transform().position() + engine::Vector3(-5, 0, 0));
}

void SpeedrunButton::Show() {
    if (!hidden) return;
    hidden = false;
    transform().SetPosition(transform().position() + engine::Vector3(5, 0, 0));
}
