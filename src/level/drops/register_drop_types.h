#pragma once
// The drip spawner, the drop and its small splash drops, registered with their fields.
namespace engine {
class TypeRegistry;
}

void RegisterDropTypes(engine::TypeRegistry& r);
