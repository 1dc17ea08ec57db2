/*
 * Carries out the changes to a scene object that others must hear about, and finds or creates
 * components by registered class name. State is stored first and then reported, layer changes
 * through the transform, active changes and new components through the World, so listeners see the
 * new values.
 */
#include "engine/object/game_object.h"

#include "engine/object/type_registry.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"

namespace engine {

GameObject::GameObject(World& world, std::string n, int scene)
    : name(std::move(n)), world_(&world), scene_(scene) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string n) { return World::Current().CreateObject(std::move(n)); }

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("SetLayer: layer " + std::to_string(layer) + " out of range on " + name);
        return;
    }
    if (layer_ == layer) return;
    layer_ = layer;
    transform().NotifyWatchers();
}

bool GameObject::activeInHierarchy() const {
    // Templates count as inactive whatever their own flags say.
    if (scene_ == kTemplateScene) return false;
    for (const Transform* t = &transform_; t; t = t->parent())
        if (!t->gameObject().activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Taken before the flag changes, since activeInHierarchy reads it; under an inactive parent
    // the answer is false before and after.
    bool was = activeInHierarchy();
    activeSelf_ = active;
    if (!constructing_) world_->OnActiveChanged(*this, was);
}

Component* GameObject::GetComponent(std::string_view typeName) const {
    const TypeRegistry& reg = TypeRegistry::Get();
    for (auto& c : components_) {
        if (c->destroyRequested()) continue;
        // Components without type info can't be matched by name and are passed over.
        const TypeInfo* t = reg.Of(*c);
        if (t && reg.IsA(*t, typeName)) return c.get();
    }
    return nullptr;
}

Component* GameObject::AddComponent(std::string_view typeName) {
    const TypeInfo* t = TypeRegistry::Get().Find(typeName);
    if (!t || !t->create) {
        Log::Error("AddComponent: unknown component class \"" + std::string(typeName) + "\" on " + name);
        return nullptr;
    }
    return AddComponent(t->create());
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // Set before the World is told, so that it can reach the object through the component.
    c->owner_ = this;
    components_.push_back(std::move(component));
    world_->OnComponentAdded(*c);
    return c;
}

}  // namespace engine
