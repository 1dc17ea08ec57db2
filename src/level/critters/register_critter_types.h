#pragma once
namespace engine {
class TypeRegistry;
}

// The caterpillar (head and body parts), the butterfly and the short-lived hit box.
void RegisterCritterTypes(engine::TypeRegistry& r);
