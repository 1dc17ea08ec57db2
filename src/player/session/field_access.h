#pragma once
// Reads and writes a registered field of a component by name, for parts of other libraries that
// this one reaches only through the type registry.
#include <nlohmann/json.hpp>
#include <string_view>

namespace engine {
class Component;
}

namespace field_access {

// The field's value as JSON; null when the component's class has no such field.
nlohmann::json Get(const engine::Component& c, std::string_view field);
// Sets a plain value (no object references); false when there is no such field or the value
// does not fit it.
bool Set(engine::Component& c, std::string_view field, const nlohmann::json& value);

}  // namespace field_access
