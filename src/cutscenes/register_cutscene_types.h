#pragma once

// Registers the cutscene components with the type registry. Safe to call again.
void RegisterCutsceneTypes();
