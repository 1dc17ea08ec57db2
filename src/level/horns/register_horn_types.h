#pragma once
namespace engine {
class TypeRegistry;
}

// The three horn blasts and the loudspeaker.
void RegisterHornTypes(engine::TypeRegistry& r);
