#pragma once
// The ropes, the whip and the grab-and-drag platforms, registered with their fields.
namespace engine {
class TypeRegistry;
}

void RegisterRopeTypes(engine::TypeRegistry& r);
