#pragma once

// Registers the camera, its rig, shake and helpers, the pixel-perfect output with its companions
// and the pointer cursor with the type registry, and plugs the camera and the cursor into the
// seams of the save-slot screen and the touch controls. Safe to call again.
void RegisterCoreCameraTypes();
