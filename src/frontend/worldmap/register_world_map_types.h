#pragma once
// Registers the world map's components (registry, unlocker, map, icons, minigame hub).
void RegisterWorldMapTypes();
