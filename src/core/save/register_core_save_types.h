#pragma once
// Registers the save service, the sprite button base and the save-slot screen's components
// with the type registry. Safe to call more than once.
void RegisterCoreSaveTypes();
