/*
 * Declares the heavy-object registration; the registry passes by reference, so a forward
 * declaration is enough.
 */
#pragma once
namespace engine {
class TypeRegistry;
}

void RegisterHeavyTypes(engine::TypeRegistry& r);
