#pragma once
namespace engine {
class TypeRegistry;
}

// The floating, riding and pendulum balloons, their button and the marker component.
void RegisterBalloonTypes(engine::TypeRegistry& r);
