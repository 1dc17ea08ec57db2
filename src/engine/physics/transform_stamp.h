#pragma once
// Whether any transform may have changed since the collision world last looked. A kernel that
// counts transform changes (a static `Transform::changeCount()`, bumped by every change) lets a
// query skip re-reading every collider's transform when nothing moved; without it each query
// has to look at all of them.
#include <concepts>
#include <cstdint>

namespace engine::physics_detail {

template <class T>
uint64_t TransformChangeStamp() {
    if constexpr (requires {
                      { T::changeCount() } -> std::convertible_to<uint64_t>;
                  }) {
        return T::changeCount();
    } else {
        static uint64_t always = 0;
        return ++always;
    }
}

}  // namespace engine::physics_detail
