#pragma once
// Registers the minigame frame (start menu, its entries, instructions) and the
// score tables with their effects with the type registry (idempotent).
void RegisterMinigameTypes();
