/*
 * Reaches components through the type registry by class and field name, without including their
 * own headers. Find and FindInScene turn a class name into a component pointer; SetString and
 * GetBool look a field up in the component's registered type and pass its value as JSON through
 * that field's own read or write function. A component without a registered type, or a name that
 * isn't found, ends in null, false or nullopt.
 */
#include "core/save/named_members.h"

#include <nlohmann/json.hpp>

#include "engine/object/component.h"
#include "engine/object/field_traits.h"
#include "engine/object/game_object.h"
#include "engine/object/type_registry.h"
#include "engine/object/world.h"

namespace named_members {

namespace {

// Plain values need nothing of the file they come from.
class NoFile : public engine::FieldContext {
  public:
    engine::GameObject* ObjectById(const nlohmann::json&, std::string& error) override {
        error = "no file";
        return nullptr;
    }
    engine::GameObject* Template(const std::string&, std::string& error) override {
        error = "no file";
        return nullptr;
    }
};

bool Is(const engine::Component& c, std::string_view typeName) {
    const engine::TypeRegistry& registry = engine::TypeRegistry::Get();
    const engine::TypeInfo* type = registry.Of(c);
    return type && registry.IsA(*type, typeName);
}

}  // namespace

engine::Component* Find(engine::GameObject& go, std::string_view typeName) {
    for (engine::Component* c : go.GetComponents<engine::Component>())
        if (Is(*c, typeName)) return c;
    return nullptr;
}

engine::Component* FindInScene(std::string_view typeName) {
    // With several matches, the earliest object in the world's list wins.
    for (engine::GameObject* go : engine::World::Current().objects()) {
        if (go->isTemplate() || go->destroyRequested() || go->dormant() || !go->activeInHierarchy())
            continue;
        if (engine::Component* c = Find(*go, typeName)) return c;
    }
    return nullptr;
}

bool SetString(engine::Component& c, std::string_view field, const std::string& value) {
    const engine::TypeRegistry& registry = engine::TypeRegistry::Get();
    const engine::TypeInfo* type = registry.Of(c);
    const engine::FieldInfo* info = type ? registry.FindField(*type, field) : nullptr;
    if (!info) return false;
    NoFile file;
    std::string error;
    // The text that read may leave in error is dropped; the caller learns only that the value was
    // not taken.
    return info->read(c, nlohmann::json(value), file, error);
}

std::optional<bool> GetBool(const engine::Component& c, std::string_view field) {
    const engine::TypeRegistry& registry = engine::TypeRegistry::Get();
    const engine::TypeInfo* type = registry.Of(c);
    const engine::FieldInfo* info = type ? registry.FindField(*type, field) : nullptr;
    if (!info) return std::nullopt;
    nlohmann::json value = info->write(c);
    // Tested first because get<bool>() throws on JSON of another type; a numeric field therefore
    // gives nullopt.
    if (!value.is_boolean()) return std::nullopt;
    return value.get<bool>();
}

}  // namespace named_members
