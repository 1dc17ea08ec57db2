#pragma once
// Level data a component can't work with refuses the template or map at load: a check added
// after a registered field's own reader names what is wrong.
#include <functional>
#include <string>
#include <string_view>

#include "engine/object/type_registry.h"

namespace field_checks {

// After `field` of `className` reads, `check` returns an error text for a value it refuses
// (empty: accepted).
template <class T>
void Refuse(engine::TypeRegistry& r, std::string_view className, std::string_view field,
            std::function<std::string(const T&)> check) {
    const engine::TypeInfo* info = r.Find(className);
    if (!info) return;
    for (engine::FieldInfo& f : const_cast<engine::TypeInfo*>(info)->fields) {
        if (f.name != field) continue;
        auto read = f.read;
        f.read = [read, check](engine::Component& c, const nlohmann::json& j,
                               engine::FieldContext& ctx, std::string& error) {
            if (!read(c, j, ctx, error)) return false;
            error = check(static_cast<const T&>(c));
            return error.empty();
        };
    }
}

}  // namespace field_checks
