#pragma once
namespace engine {
class TypeRegistry;
}

// The rotating level's manager and its turning points.
void RegisterRotatingTypes(engine::TypeRegistry& r);
