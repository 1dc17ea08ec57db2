#pragma once
// Field types that refuse, at load, values a component would divide by: a duration or spacing
// of 0 or less, a move of zero length. The map or template that sets one is refused with a line
// naming the field.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/math/vector.h"
#include "engine/object/field_traits.h"

// A float above 0.
struct PositiveFloat {
    float value = 1;
    PositiveFloat() = default;
    PositiveFloat(float v) : value(v) {}  // NOLINT: reads as the float it holds
    operator float() const { return value; }
};

// A 2D vector of some length.
struct NonZeroVector2 {
    engine::Vector2 value{0, 1};
    NonZeroVector2() = default;
    NonZeroVector2(engine::Vector2 v) : value(v) {}  // NOLINT: reads as the vector it holds
    operator engine::Vector2() const { return value; }
};

template <>
struct engine::FieldTraits<PositiveFloat> {
    static constexpr bool kHasRefs = false;
    static const char* Name() { return "float"; }
    static bool Read(PositiveFloat& v, const nlohmann::json& j, FieldContext&, std::string& err) {
        float f = 0;
        if (!field_detail::ReadFloat(j, f, err)) return false;
        if (!(f > 0)) {
            err = "must be more than 0, not " + j.dump();
            return false;
        }
        v.value = f;
        return true;
    }
    static nlohmann::json Write(const PositiveFloat& v) { return v.value; }
};

template <>
struct engine::FieldTraits<NonZeroVector2> {
    static constexpr bool kHasRefs = false;
    static const char* Name() { return "Vector2"; }
    static bool Read(NonZeroVector2& v, const nlohmann::json& j, FieldContext&, std::string& err) {
        engine::Vector2 r;
        if (!field_detail::ReadFloats(j, &r.x, 2, "xy", err)) return false;
        if (r.x == 0 && r.y == 0) {
            err = "must not be (0, 0): the move has no length";
            return false;
        }
        v.value = r;
        return true;
    }
    static nlohmann::json Write(const NonZeroVector2& v) { return {v.value.x, v.value.y}; }
};
