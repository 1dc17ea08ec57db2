#pragma once
// Registers the settings, resolution, difficulty and cheat entries with the type registry.
void RegisterSettingsTypes();
