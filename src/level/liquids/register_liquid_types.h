#pragma once
// The waterfalls, water areas, water interactions and the cool-lava zone with its blocks,
// registered with their fields.
namespace engine {
class TypeRegistry;
}

void RegisterLiquidTypes(engine::TypeRegistry& r);
