#pragma once
// The bridge, saw and scissors tools' classes in the type registry.
namespace engine {
class TypeRegistry;
}

void RegisterBridgeAndCuttingTools(engine::TypeRegistry& r);
