#pragma once
// Base of everything the world owns (objects and components) and the weak handle to it.
#include <cassert>
#include <cstdint>
#include <memory>
#include <type_traits>

namespace engine {

// Shared with every Ref to the object; cleared when the object is really destroyed.
struct Lifetime {
    bool alive = true;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return id_; }
    const std::shared_ptr<Lifetime>& lifetime() const { return life_; }
    // Destroy was called; the object is removed at the end of the frame and gets no further calls.
    bool destroyRequested() const { return destroyRequested_; }

protected:
    friend class World;
    std::shared_ptr<Lifetime> life_;
    int id_;
    bool destroyRequested_ = false;
};

// A weak handle: tests false once its target has been destroyed. Game code keeps these, never
// raw pointers, across frames.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: reads like a pointer
    Ref(T* p) : ptr_(p), life_(p ? p->lifetime() : nullptr) {}  // NOLINT
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}  // NOLINT

    T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const {
        T* p = get();
        assert(p && "dereferencing a destroyed or empty Ref");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }  // NOLINT: lets a Ref stand where a pointer is asked
    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<Lifetime> life_;
};

}  // namespace engine
