#pragma once
// Registers the text subsystem's components with the type registry (idempotent).
void RegisterTextTypes();
