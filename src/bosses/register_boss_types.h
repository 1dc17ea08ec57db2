#pragma once

// Registers the boss fights' components (and the enemy and tool types they build on).
void RegisterBossTypes();
