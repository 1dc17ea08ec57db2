#pragma once

// Registers the sine movers, the orbit, the grid snapper and the two follow helpers with the
// type registry. Safe to call again.
void RegisterCoreMoverTypes();
