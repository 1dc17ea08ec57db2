/*
 * Looks up a registered field by name and moves its value as JSON, with Find serving both
 * directions. Get uses the field's write function and Set its read function, under a context that
 * refuses object references.
 */
#include "player/session/field_access.h"

#include <string>

#include "engine/object/component.h"
#include "engine/object/field_traits.h"
#include "engine/object/type_registry.h"

namespace field_access {

namespace {

const engine::FieldInfo* Find(const engine::Component& c, std::string_view field) {
    const engine::TypeRegistry& reg = engine::TypeRegistry::Get();
    const engine::TypeInfo* t = reg.Of(c);
    // An unregistered class and an unknown field both end as null, so callers can't tell them
    // apart.
    return t ? reg.FindField(*t, field) : nullptr;
}

// Plain values never name objects or templates.
class ValueOnly : public engine::FieldContext {
  public:
    engine::GameObject* ObjectById(const nlohmann::json&, std::string& error) override {
        error = "a plain value was expected";
        return nullptr;
    }
    engine::GameObject* Template(const std::string&, std::string& error) override {
        error = "a plain value was expected";
        return nullptr;
    }
};

}  // namespace

nlohmann::json Get(const engine::Component& c, std::string_view field) {
    const engine::FieldInfo* f = Find(c, field);
    return f ? f->write(c) : nlohmann::json(nullptr);
}

bool Set(engine::Component& c, std::string_view field, const nlohmann::json& value) {
    const engine::FieldInfo* f = Find(c, field);
    if (!f) return false;
    ValueOnly ctx;
    // The message is needed by read but dropped here; callers of Set learn only true or false.
    std::string error;
    return f->read(c, value, ctx, error);
}

}  // namespace field_access
