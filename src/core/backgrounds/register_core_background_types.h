#pragma once

// Registers the stage backgrounds and ambience (repeating and level backgrounds, water,
// lightning, the space tunnel, breath bubbles, darkness) with the type registry. Safe to call
// again.
void RegisterCoreBackgroundTypes();
