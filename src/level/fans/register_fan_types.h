#pragma once
// The fans, their buttons and the flying beetles that carry planks, registered with their fields.
namespace engine {
class TypeRegistry;
}

void RegisterFanTypes(engine::TypeRegistry& r);
