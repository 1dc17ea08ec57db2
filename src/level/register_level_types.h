#pragma once
// Registers the level objects with the type registry (with the hero's movers they build on).
// Safe to call again.
void RegisterLevelTypes();
