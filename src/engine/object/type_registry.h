#pragma once
// Class name -> factory, fields and named operations. The scene loader, Instantiate, animation
// events and scene buttons all work through this one declaration per class:
//
//   void RegisterPlayer(TypeRegistry& r) {
//       using P = Player;
//       r.Register<P, Controller2D>("Player")
//           .FZ_FIELD(P, speed)
//           .Op("Die", &P::Die);
//   }
//
// `.FZ_FIELD(P, speed)` stands for `Field("speed", &P::speed)`: the name the files use is the
// member's own, written once. The explicit form is for a name that differs from its member,
// which the files rely on (`.Field("volText", &MenuItemVolume::txt)`), and for a class whose
// name holds a comma.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// A field named after its member; see the top of this file.
#define FZ_FIELD(Class, member) Field(#member, &Class::member)

namespace engine {

class Component;
class GameObject;
class FieldContext;
struct RefRemap;

// The argument of a named operation.
using OpArg = std::variant<std::monostate, int, float, std::string, GameObject*>;
enum class OpArgKind { None, Int, Float, String, Object };

struct FieldInfo {
    std::string name;
    std::string typeName;
    // Reads a JSON value into the field; returns false with `error` set on a bad value.
    std::function<bool(Component&, const nlohmann::json&, FieldContext&, std::string& error)> read;
    std::function<nlohmann::json(const Component&)> write;
    // Points references into a copied graph at the copies; empty for fields without references.
    std::function<void(Component&, const RefRemap&)> remap;
};

struct OperationInfo {
    std::string name;
    OpArgKind arg = OpArgKind::None;
    std::function<void(Component&, const OpArg&)> call;
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::type_index base = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::function<std::unique_ptr<Component>(const Component&)> clone;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> ops;
};

class TypeRegistry {
public:
    static TypeRegistry& Get();

    template <class T, class Base = void>
    class Builder;

    template <class T, class Base = void>
    Builder<T, Base> Register(std::string name);

    const TypeInfo* Find(std::string_view name) const;
    // Every registered class, in the order first registered.
    std::vector<const TypeInfo*> All() const;
    const TypeInfo* Find(std::type_index type) const;
    const TypeInfo* Of(const Component& c) const;
    const TypeInfo* BaseOf(const TypeInfo& t) const;
    // Searches the class and its registered bases.
    const FieldInfo* FindField(const TypeInfo& t, std::string_view field) const;
    const OperationInfo* FindOp(const TypeInfo& t, std::string_view op) const;
    // All fields including inherited ones, base class fields first.
    std::vector<const FieldInfo*> AllFields(const TypeInfo& t) const;
    bool IsA(const TypeInfo& t, std::string_view className) const;

    // Calls the named operation on this component if its class has it. Returns whether it did;
    // logs an error naming the class and the operation when it has none, and when the argument
    // kind doesn't fit.
    bool Invoke(Component& c, std::string_view op, const OpArg& arg = {}) const;

private:
    TypeInfo& Add(std::string name, std::type_index type, std::type_index base);
    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::string, TypeInfo*> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
};

// Calls the operation on every component of the object that has it; returns how many did.
int SendMessage(GameObject& target, std::string_view op, const OpArg& arg = {});

}  // namespace engine

#include "engine/object/type_registry_impl.h"
