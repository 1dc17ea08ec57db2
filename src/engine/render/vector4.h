#pragma once
// Four floats: material vector parameters ("texture_size", scroll offsets, packed colours).
#include "engine/math/vector.h"

namespace engine {

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_ = 0, float w_ = 0)
        : x(x_), y(y_), z(z_), w(w_) {}
    constexpr explicit Vector4(Color c) : x(c.r), y(c.g), z(c.b), w(c.a) {}
    constexpr Color color() const { return {x, y, z, w}; }
    constexpr bool operator==(const Vector4&) const = default;
};

}  // namespace engine
