#pragma once
namespace engine {
class TypeRegistry;
}

// The electric floors, the fire blasters and their shared sound.
void RegisterHazardTypes(engine::TypeRegistry& r);
