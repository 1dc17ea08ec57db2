#pragma once
// The cuttable level cells' classes (logs, vines, the saw's cutting shape) in the type registry.
namespace engine {
class TypeRegistry;
}

void RegisterCuttingCells(engine::TypeRegistry& r);
