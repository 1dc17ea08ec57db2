#pragma once
namespace engine {
class TypeRegistry;
}

// The title screen, the graphics-style choice and the small scene components.
void RegisterTitleTypes(engine::TypeRegistry& r);
