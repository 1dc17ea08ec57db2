#pragma once

// Registers the input manager, the cheats and the touch controls with the type registry. Safe to
// call again.
void RegisterCoreInputTypes();
