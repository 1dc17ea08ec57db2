#pragma once
namespace engine {
class TypeRegistry;
}

// The raisable wall, the swinging block, the star crusher and the beetle platform.
void RegisterWallTypes(engine::TypeRegistry& r);
