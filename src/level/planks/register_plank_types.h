#pragma once
// The rotating planks, the see-saw and their shared tick sound, registered with their fields.
namespace engine {
class TypeRegistry;
}

void RegisterPlankTypes(engine::TypeRegistry& r);
