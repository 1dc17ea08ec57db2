#pragma once
namespace engine {
class TypeRegistry;
}

// The enemy cannon, its cannonballs and the button cannon.
void RegisterCannonTypes(engine::TypeRegistry& r);
