#pragma once

// The scene a save slot enters while the scene it asks for (the graphics choice of a new game)
// is not in the game yet: the world map.
inline constexpr const char* kPlaceholderNextScene = "World Select";

// Registers the scene flow's and the level state's components (transitions, fade overlay,
// preloaders, level data, coin tracker, level results), the cutscene driver and the camera types
// with the type registry, and connects the hero's retry and exit and the save slots' level entry
// to the game manager. Safe to call again.
void RegisterCoreFlowTypes();

// The transitions and the level results alone: the game manager's object carries them, so runs
// that register only the game manager's types need them too.
void RegisterLevelTransitionsAndResults();
