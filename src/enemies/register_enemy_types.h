#pragma once
// Registers the enemy base with the type registry (with the hero's movers it builds on). Safe
// to call again.
void RegisterEnemyTypes();
