#pragma once
// A named object in a scene: a transform and an ordered list of components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/object/transform.h"

namespace engine {

class World;

// Scene handles with a special meaning.
inline constexpr int kDontDestroyOnLoadScene = -1;
inline constexpr int kTemplateScene = -2;

class GameObject : public Object {
public:
    std::string name;
    std::string tag = "Untagged";

    ~GameObject() override;

    // Creates an active, empty object in the active scene of the current world.
    static GameObject* Create(std::string name = "GameObject");

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    int layer() const { return layer_; }
    void SetLayer(int layer);
    bool CompareTag(std::string_view t) const { return tag == t; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    int scene() const { return scene_; }
    bool isTemplate() const { return scene_ == kTemplateScene; }
    // Built but not yet woken (a scene still loading).
    bool dormant() const { return constructing_; }
    World& world() const { return *world_; }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // The same appended to `out`, for callers that keep their buffer from frame to frame.
    template <class T>
    void AppendComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    // By registered class name (also finds subclasses of that class).
    Component* GetComponent(std::string_view typeName) const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    // By registered class name; null (with a log line) when the name is unknown.
    Component* AddComponent(std::string_view typeName);
    Component* AddComponent(std::unique_ptr<Component> component);

private:
    friend class World;
    friend class Transform;
    GameObject(World& world, std::string name, int scene);

    World* world_;
    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
    int layer_ = 0;
    int scene_;
    bool activeSelf_ = true;
    // While a scene or template copy is being built, no hooks run.
    bool constructing_ = false;
};

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested()) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.children())
        if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    AppendComponentsInChildren(out, includeInactive);
    return out;
}

template <class T>
void GameObject::AppendComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested()) out.push_back(t);
    for (Transform* child : transform_.children())
        child->gameObject().AppendComponentsInChildren(out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (T* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    c->template NoteFrameHooks<T>();
    return static_cast<T*>(AddComponent(std::move(c)));
}

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return owner_->GetComponentInParent<T>();
}

}  // namespace engine
