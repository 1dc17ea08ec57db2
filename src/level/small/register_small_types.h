#pragma once
namespace engine {
class TypeRegistry;
}

// The one-job components: contact puffs and splashes, a sprite facing its way, the pachinko ball.
void RegisterSmallTypes(engine::TypeRegistry& r);
