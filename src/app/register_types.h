#pragma once

namespace app {
// Registers every component class of the engine and the game with the type registry and
// connects the core's links (ConnectGameLinks).
void RegisterAllTypes();
// Connects each of the core's links to the folder that implements it. They stay connected until
// the runtime shuts down.
void ConnectGameLinks();
// Logs one error line for each link or core hook left empty; returns how many there were.
int ReportUnconnectedLinks();
}  // namespace app
