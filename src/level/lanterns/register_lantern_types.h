#pragma once
// The ghost lanterns, their light, spawners and the platforms a lantern handle moves.
namespace engine {
class TypeRegistry;
}

void RegisterLanternTypes(engine::TypeRegistry& r);
