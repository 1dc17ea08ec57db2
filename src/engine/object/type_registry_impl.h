/*
 * Turns member pointers into the type-erased functions a TypeInfo stores. Register enters the
 * class through Add, sets create and clone where the class allows them, and returns a Builder
 * whose chained calls append fields and operations. The stored lambdas cast the Component back to
 * T without a runtime check, so they may only be given a T or something derived from it.
 */
#pragma once
// Template half of the type registry: how a member pointer becomes a field or an operation.
#include <type_traits>

#include "engine/object/field_traits.h"
#include "engine/object/game_object.h"
#include "engine/object/type_registry.h"

namespace engine {

int OpArgToInt(const OpArg& a);
float OpArgToFloat(const OpArg& a);
std::string OpArgToString(const OpArg& a);
GameObject* OpArgToObject(const OpArg& a);

template <class T, class Base>
class TypeRegistry::Builder {
public:
    // Writes straight into the registered TypeInfo, so each call takes effect at once and there is
    // no closing step.
    explicit Builder(TypeInfo& info) : info_(info) {}

    // C is the class that declares the member and may be a base of T, so a class can also list
    // members it inherits.
    template <class C, class M>
    Builder& Field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>, "field must belong to the class or a base");
        FieldInfo f;
        f.name = std::move(name);
        f.typeName = FieldTraits<M>::Name();
        f.read = [member](Component& c, const nlohmann::json& j, FieldContext& ctx,
                          std::string& err) {
            return FieldTraits<M>::Read(static_cast<T&>(c).*member, j, ctx, err);
        };
        f.write = [member](const Component& c) {
            return FieldTraits<M>::Write(static_cast<const T&>(c).*member);
        };
        // Otherwise remap stays an empty std::function, which throws when called, so test it
        // before use.
        if constexpr (FieldTraits<M>::kHasRefs) {
            f.remap = [member](Component& c, const RefRemap& map) {
                FieldTraits<M>::Remap(static_cast<T&>(c).*member, map);
            };
        }
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // A field whose value must pass `check` (false with the reason in `err`): a file giving a
    // bad one is refused like a value of the wrong type.
    template <class C, class M, class Check>
    Builder& Field(std::string name, M C::*member, Check check) {
        Field(std::move(name), member);
        FieldInfo& f = info_.fields.back();
        // The old read is moved into the capture before the assignment replaces it, so the new one
        // wraps it. write and remap stay as the plain Field made them.
        f.read = [read = std::move(f.read), member, check](Component& c, const nlohmann::json& j,
                                                            FieldContext& ctx, std::string& err) {
            if (!read(c, j, ctx, err)) return false;
            // Runs after read has stored the value, so check sees the converted member, not the
            // JSON.
            return check(static_cast<const T&>(c).*member, err);
        };
        return *this;
    }

    // The handler's parameter type picks the overload, and with it the recorded kind and the
    // conversion. Const methods and those returning a value match none of these; OpRaw can take
    // them through a lambda.
    template <class C>
    Builder& Op(std::string name, void (C::*fn)()) {
        return AddOp(std::move(name), OpArgKind::None,
                     [fn](Component& c, const OpArg&) { (static_cast<T&>(c).*fn)(); });
    }
    template <class C>
    Builder& Op(std::string name, void (C::*fn)(int)) {
        return AddOp(std::move(name), OpArgKind::Int, [fn](Component& c, const OpArg& a) {
            (static_cast<T&>(c).*fn)(OpArgToInt(a));
        });
    }
    // A bool travels as an Int: 0 is false, other numbers are true. The float 0.5 truncates to 0
    // and is false, and so is the text "true", which reads as 0; "1" is true.
    template <class C>
    Builder& Op(std::string name, void (C::*fn)(bool)) {
        return AddOp(std::move(name), OpArgKind::Int, [fn](Component& c, const OpArg& a) {
            (static_cast<T&>(c).*fn)(OpArgToInt(a) != 0);
        });
    }
    template <class C>
    Builder& Op(std::string name, void (C::*fn)(float)) {
        return AddOp(std::move(name), OpArgKind::Float, [fn](Component& c, const OpArg& a) {
            (static_cast<T&>(c).*fn)(OpArgToFloat(a));
        });
    }
    // The string is a temporary, so the handler must not keep the reference after it returns.
    template <class C>
    Builder& Op(std::string name, void (C::*fn)(const std::string&)) {
        return AddOp(std::move(name), OpArgKind::String, [fn](Component& c, const OpArg& a) {
            (static_cast<T&>(c).*fn)(OpArgToString(a));
        });
    }
    // Needs its own overload, since taking the string by value makes a different member pointer
    // type.
    template <class C>
    Builder& Op(std::string name, void (C::*fn)(std::string)) {
        return AddOp(std::move(name), OpArgKind::String, [fn](Component& c, const OpArg& a) {
            (static_cast<T&>(c).*fn)(OpArgToString(a));
        });
    }
    template <class C>
    Builder& Op(std::string name, void (C::*fn)(GameObject*)) {
        return AddOp(std::move(name), OpArgKind::Object, [fn](Component& c, const OpArg& a) {
            (static_cast<T&>(c).*fn)(OpArgToObject(a));
        });
    }
    // Any other callable taking (T&, const OpArg&).
    Builder& OpRaw(std::string name, OpArgKind kind, std::function<void(T&, const OpArg&)> fn) {
        // fn gets the argument as sent, without conversion, so it must cope with the kinds a
        // sender may pass.
        return AddOp(std::move(name), kind,
                     [fn = std::move(fn)](Component& c, const OpArg& a) { fn(static_cast<T&>(c), a); });
    }

private:
    Builder& AddOp(std::string name, OpArgKind kind, std::function<void(Component&, const OpArg&)> f) {
        // Operations keep their order of declaration, and FindOp returns the first with a matching
        // name.
        info_.ops.push_back({std::move(name), kind, std::move(f)});
        return *this;
    }
    TypeInfo& info_;
};

template <class T, class Base>
TypeRegistry::Builder<T, Base> TypeRegistry::Register(std::string name) {
    std::type_index base = typeid(void);
    if constexpr (!std::is_void_v<Base>) {
        static_assert(std::is_base_of_v<Base, T>);
        base = typeid(Base);
    }
    // Comes before create and clone are set, because Add wipes an earlier declaration of T.
    TypeInfo& info = Add(std::move(name), typeid(T), base);
    // An abstract class, or one without a default constructor, keeps create empty but still works
    // as a base in lookups.
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        info.create = [] {
            auto c = std::make_unique<T>();
            // Called while the static type is still T; the returned pointer knows only Component.
            c->template NoteFrameHooks<T>();
            return std::unique_ptr<Component>(std::move(c));
        };
    }
    if constexpr (!std::is_abstract_v<T> && std::is_copy_constructible_v<T>) {
        // The argument must be exactly a T, as a subclass object would be sliced down to its T
        // part. The TypeInfo that Of returns fits, since it goes by the real class.
        info.clone = [](const Component& c) {
            return std::unique_ptr<Component>(std::make_unique<T>(static_cast<const T&>(c)));
        };
    }
    return Builder<T, Base>(info);
}

// The constexpr branch keeps GetComponent from being instantiated for GameObject itself. For other
// types g is dereferenced, so it must not be null.
template <class T>
Component* FieldTraits<Ref<T>>::PickComponent(GameObject* g) {
    if constexpr (std::is_same_v<T, GameObject>) {
        return nullptr;
    } else {
        return g->GetComponent<T>();
    }
}

}  // namespace engine
