#pragma once
// The primary press, release and hold that every reader of input follows: the cursor finger
// (InputManager::IsTouch, never claiming it), the left mouse button (Click), the gamepad's right
// trigger (RightTrigger) or its south face button (AButton). False without an input manager.

// Pressed this frame: the cursor finger began, or one of the three controls went down.
bool PrimaryPress();
// Released this frame: the cursor finger ended, or one of the three controls went up.
bool PrimaryRelease();
// Held: the cursor finger is down (moved or not), or one of the three controls is held.
bool PrimaryHold();
