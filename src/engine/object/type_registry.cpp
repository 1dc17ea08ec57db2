/*
 * Holds the table of registered component classes and answers lookups by name, by C++ type and
 * along the chain of bases. Add owns each TypeInfo through types_ and enters the same pointer in
 * both maps. Searches for fields and operations start at the class and climb with BaseOf until it
 * returns null. Invoke calls an operation found that way, and SendMessage offers one to the live
 * components of an object.
 */
#include "engine/object/type_registry.h"

#include <array>
#include <span>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/platform/log.h"

#include <typeinfo>

namespace engine {

TypeRegistry& TypeRegistry::Get() {
    static TypeRegistry r;
    return r;
}

TypeInfo& TypeRegistry::Add(std::string name, std::type_index type, std::type_index base) {
    // Registering again (each test registers what it needs) replaces the old declaration.
    if (auto it = byType_.find(type); it != byType_.end()) {
        // The TypeInfo is reused in place, so pointers handed out earlier stay valid, while its
        // fields and operations start empty.
        TypeInfo* t = it->second;
        // Erased while t->name still holds the old name; otherwise a renamed class would still be
        // found under it.
        byName_.erase(t->name);
        *t = TypeInfo{};
        t->name = std::move(name);
        t->type = type;
        t->base = base;
        byName_[t->name] = t;
        return *t;
    }
    auto info = std::make_unique<TypeInfo>();
    info->name = std::move(name);
    info->type = type;
    info->base = base;
    // Taken before the move empties info. The TypeInfo itself stays put on the heap when types_
    // grows, so the maps can keep this pointer.
    TypeInfo* raw = info.get();
    types_.push_back(std::move(info));
    byName_[raw->name] = raw;
    byType_[type] = raw;
    return *raw;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
    std::vector<const TypeInfo*> out;
    out.reserve(types_.size());
    for (const auto& t : types_) out.push_back(t.get());
    return out;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

// typeid gives the object's real class, so an unregistered subclass yields null even if its base
// is registered.
const TypeInfo* TypeRegistry::Of(const Component& c) const { return Find(std::type_index(typeid(c))); }

const TypeInfo* TypeRegistry::BaseOf(const TypeInfo& t) const {
    // void stands for no base. A base that was named but not registered gives null too, and the
    // climb ends there.
    return t.base == typeid(void) ? nullptr : Find(t.base);
}

const FieldInfo* TypeRegistry::FindField(const TypeInfo& t, std::string_view field) const {
    // The class comes before its bases, so its own field hides an inherited one of the same name.
    for (const TypeInfo* c = &t; c; c = BaseOf(*c))
        for (const FieldInfo& f : c->fields)
            if (f.name == field) return &f;
    return nullptr;
}

const OperationInfo* TypeRegistry::FindOp(const TypeInfo& t, std::string_view op) const {
    for (const TypeInfo* c = &t; c; c = BaseOf(*c))
        for (const OperationInfo& o : c->ops)
            if (o.name == op) return &o;
    return nullptr;
}

std::vector<const FieldInfo*> TypeRegistry::AllFields(const TypeInfo& t) const {
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* c = &t; c; c = BaseOf(*c)) chain.push_back(c);
    std::vector<const FieldInfo*> out;
    // The chain was collected from derived to base, so it is walked backwards. A name declared at
    // two levels appears twice here.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const FieldInfo& f : (*it)->fields) out.push_back(&f);
    return out;
}

bool TypeRegistry::IsA(const TypeInfo& t, std::string_view className) const {
    for (const TypeInfo* c = &t; c; c = BaseOf(*c))
        if (c->name == className) return true;
    return false;
}

bool TypeRegistry::Invoke(Component& c, std::string_view op, const OpArg& arg) const {
    const TypeInfo* t = Of(c);
    const OperationInfo* o = t ? FindOp(*t, op) : nullptr;
    if (!o) {
        // A call by name that finds nothing is a caller's mistake that would otherwise do
        // nothing without a word.
        Log::Error("Invoke: " + (t ? t->name : std::string(typeid(c).name()) + " (not registered)") + " has no operation \"" +
                   std::string(op) + "\"");
        return false;
    }
    o->call(c, arg);
    return true;
}

// Floats lose their fraction (2.9 gives 2, -2.9 gives -2). Text is read up to the first character
// that doesn't fit: "12abc" gives 12, "abc" gives 0. An empty argument or an object gives 0.
int OpArgToInt(const OpArg& a) {
    if (auto* i = std::get_if<int>(&a)) return *i;
    if (auto* f = std::get_if<float>(&a)) return static_cast<int>(*f);
    if (auto* s = std::get_if<std::string>(&a)) return std::atoi(s->c_str());
    return 0;
}

float OpArgToFloat(const OpArg& a) {
    if (auto* f = std::get_if<float>(&a)) return *f;
    if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
    if (auto* s = std::get_if<std::string>(&a)) return static_cast<float>(std::atof(s->c_str()));
    return 0;
}

// Floats come out with six decimals, so 0.5 becomes "0.500000". An empty argument or an object
// gives an empty string.
std::string OpArgToString(const OpArg& a) {
    if (auto* s = std::get_if<std::string>(&a)) return *s;
    if (auto* i = std::get_if<int>(&a)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&a)) return std::to_string(*f);
    return {};
}

// Nothing converts to an object, so a handler must expect null for the other kinds.
GameObject* OpArgToObject(const OpArg& a) {
    if (auto* g = std::get_if<GameObject*>(&a)) return *g;
    return nullptr;
}

int SendMessage(GameObject& target, std::string_view op, const OpArg& arg) {
    const TypeRegistry& reg = TypeRegistry::Get();
    int n = 0;
    // Copy: an operation may add or remove components. An object carries a handful, so the
    // copy stays on the stack (animation events send messages every few frames).
    constexpr size_t kOnStack = 16;
    const auto& list = target.components();
    std::array<Ref<Component>, kOnStack> local;
    std::vector<Ref<Component>> more;
    std::span<Ref<Component>> comps;
    if (list.size() <= kOnStack) {
        for (size_t i = 0; i < list.size(); ++i) local[i] = list[i].get();
        comps = std::span<Ref<Component>>(local.data(), list.size());
    } else {
        for (auto& c : list) more.emplace_back(c.get());
        // Set once more is full, because growth would move the elements the span points at.
        comps = more;
    }
    // Only the components that have the operation take it; the others are not at fault.
    for (auto& r : comps) {
        // An operation earlier in this loop may have destroyed this component, which the Ref
        // reports, or only requested it, which the flag reports.
        Component* c = r.get();
        if (!c || c->destroyRequested()) continue;
        const TypeInfo* t = reg.Of(*c);
        // FindOp is asked first because Invoke logs an error when the operation is missing.
        if (t && reg.FindOp(*t, op) && reg.Invoke(*c, op, arg)) ++n;
    }
    return n;
}

}  // namespace engine
