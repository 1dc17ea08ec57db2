#pragma once
namespace engine {
class TypeRegistry;
}

// The ghost blocks and their group activator.
void RegisterGhostBlockTypes(engine::TypeRegistry& r);
