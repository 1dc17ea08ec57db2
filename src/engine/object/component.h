#pragma once
// Behaviour attached to a GameObject. The world calls the hooks in a fixed order:
// Awake (inside Instantiate/AddComponent, or when the object first becomes active),
// OnEnable right after it when enabled, Start before the first Update, then Update and
// LateUpdate each frame; OnDisable and OnDestroy on the way out.
#include <string>
#include <type_traits>
#include <vector>

#include "engine/object/object.h"
#include "engine/time/routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;
class World;

class Component;

// Whether T, or a class between it and Component, declares Update (LateUpdate). The world leaves
// the others out of those frame passes; where the trait can't tell (a private override) it
// assumes one.
template <class T, class = void>
inline constexpr bool kDeclaresUpdate = true;
template <class T>
inline constexpr bool kDeclaresUpdate<
    T, std::enable_if_t<std::is_same_v<decltype(&T::Update), void (Component::*)()>>> = false;
template <class T, class = void>
inline constexpr bool kDeclaresLateUpdate = true;
template <class T>
inline constexpr bool kDeclaresLateUpdate<
    T, std::enable_if_t<std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>>> = false;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Convenience lookups on the owning object.
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    bool CompareTag(std::string_view tag) const;

    // The registered class name of this component ("" when unregistered).
    const std::string& typeName() const;

    // Routines run between Update and LateUpdate. They stop with StopRoutine, StopAllRoutines,
    // when the object is deactivated, and when this component is destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    // Hooks
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
    virtual void OnCollisionEnter2D(Collision2D&) {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationQuit() {}

    bool awoken() const { return awoken_; }
    bool started() const { return started_; }

    // Called where a component of a known type is made (AddComponent<T>, the type registry).
    template <class T>
    void NoteFrameHooks() {
        runsUpdate_ = kDeclaresUpdate<T>;
        runsLateUpdate_ = kDeclaresLateUpdate<T>;
    }

protected:
    // Copying is only for Instantiate: the copy is a new component with the same field values.
    Component(const Component& other)
        : Object(),
          enabled_(other.enabled_),
          runsUpdate_(other.runsUpdate_),
          runsLateUpdate_(other.runsLateUpdate_) {}

private:
    friend class World;
    friend class GameObject;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false;
    bool runsUpdate_ = true;
    bool runsLateUpdate_ = true;
};

}  // namespace engine

// The template members above are defined with GameObject.
#include "engine/object/game_object.h"
