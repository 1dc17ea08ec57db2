#pragma once
namespace engine {
class TypeRegistry;
}

// The springs, their contact sensors, the bouncy mushrooms and the spores.
void RegisterSpringTypes(engine::TypeRegistry& r);
