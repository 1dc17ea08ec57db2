/*
 * Merges the cursor finger and three polled controls into one press, release and hold signal. The
 * functions keep no state and look up the input manager on each call. The sources are not tracked
 * together: letting go of Click while AButton stays down makes PrimaryRelease and PrimaryHold both
 * true in that frame.
 */
#include "core/input/primary_input.h"

#include "core/input/input_manager.h"

bool PrimaryPress() {
    InputManager* im = InputManager::Instance.get();
    // This check comes before the touch query, so without playerInputs touch is not reported
    // either.
    if (!im || !im->playerInputs) return false;
    const PlayerInputs& in = *im->playerInputs;
    return im->IsTouch(TouchPhase::Began, false) || in.Click.WasPressed() ||
           in.RightTrigger.WasPressed() || in.AButton.WasPressed();
}

bool PrimaryRelease() {
    InputManager* im = InputManager::Instance.get();
    if (!im || !im->playerInputs) return false;
    const PlayerInputs& in = *im->playerInputs;
    return im->IsTouch(TouchPhase::Ended, false) || in.Click.WasReleased() ||
           in.RightTrigger.WasReleased() || in.AButton.WasReleased();
}

bool PrimaryHold() {
    InputManager* im = InputManager::Instance.get();
    if (!im || !im->playerInputs) return false;
    const PlayerInputs& in = *im->playerInputs;
    return im->IsTouch(TouchPhase::Stationary, false) || in.Click.IsPressed() ||
           in.RightTrigger.IsPressed() || in.AButton.IsPressed();
}
