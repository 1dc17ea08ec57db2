#pragma once
// The ground covers (honey, ice, tar and their base), registered with their fields.
namespace engine {
class TypeRegistry;
}

void RegisterCoverTypes(engine::TypeRegistry& r);
