/*
 * Declares the ladder registration; a forward declaration serves the reference parameter.
 */
#pragma once
namespace engine {
class TypeRegistry;
}

void RegisterLadderTypes(engine::TypeRegistry& r);
