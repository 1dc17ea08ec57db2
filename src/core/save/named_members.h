#pragma once
// Fields and operations of components known only by their registered class names, for parts
// of the game that live in libraries built on this one.
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace named_members {

// The first live component of the object whose class (or a base) is registered as typeName.
engine::Component* Find(engine::GameObject& go, std::string_view typeName);
// The first such component in the active scene objects.
engine::Component* FindInScene(std::string_view typeName);

// False when the component's class has no such field or the value doesn't fit it.
bool SetString(engine::Component& c, std::string_view field, const std::string& value);
std::optional<bool> GetBool(const engine::Component& c, std::string_view field);

}  // namespace named_members
