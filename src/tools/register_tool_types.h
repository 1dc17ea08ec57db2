#pragma once
// Registers the placing controller, the tool base and its tools, the stock and its pickups, and
// the placement effects with the type registry, and fills the touch controls' entries for the
// placing controller and the stock. Safe to call again.
void RegisterToolTypes();
