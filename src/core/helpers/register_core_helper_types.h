#pragma once

// Registers the small scene helpers and the development log tools with the type registry. Safe
// to call again.
void RegisterCoreHelperTypes();
