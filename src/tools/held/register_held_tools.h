#pragma once
// The tools that act while the press is held: whip, walkable rope and stopwatch.
namespace engine {
class TypeRegistry;
}

void RegisterHeldTools(engine::TypeRegistry& r);
