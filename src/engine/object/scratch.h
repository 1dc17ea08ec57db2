#pragma once
// Per-component working state that an Instantiate copy must not inherit: buffers, caches,
// half-finished frame work. It copies as a fresh value, so the owner's copy constructor can stay
// `= default` and still list no field twice.
#include <utility>

namespace engine {

template <typename T>
struct Scratch {
    T value = T();  // also for a T whose default constructor is explicit

    Scratch() = default;
    Scratch(const Scratch&) {}
    Scratch& operator=(const Scratch&) { return *this; }
    Scratch(Scratch&&) = default;
    Scratch& operator=(Scratch&&) = default;

    T& operator*() { return value; }
    const T& operator*() const { return value; }
    T* operator->() { return &value; }
    const T* operator->() const { return &value; }
};

}  // namespace engine
