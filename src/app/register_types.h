#pragma once

namespace app {
// Registers every component class of the engine and the game with the type registry.
void RegisterAllTypes();
}  // namespace app
