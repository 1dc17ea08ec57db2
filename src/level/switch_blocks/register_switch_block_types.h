#pragma once
namespace engine {
class TypeRegistry;
}

// The switch-block controller, the switch blocks and the switch-block button.
void RegisterSwitchBlockTypes(engine::TypeRegistry& r);
