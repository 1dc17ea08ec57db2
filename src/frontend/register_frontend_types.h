#pragma once
// Registers the menu and world-map components with the type registry (idempotent).
void RegisterFrontendTypes();
