#pragma once
// Surface response of a body: how it slides and how much of its speed it keeps on impact.
#include <nlohmann/json.hpp>

#include "engine/object/field_traits.h"

namespace engine {

struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0;
    bool operator==(const PhysicsMaterial2D&) const = default;
};

// Written as {"friction": f, "bounciness": b}; either key may be left out.
template <>
struct FieldTraits<PhysicsMaterial2D> {
    static constexpr bool kHasRefs = false;
    static const char* Name() { return "PhysicsMaterial2D"; }
    static bool Read(PhysicsMaterial2D& v, const nlohmann::json& j, FieldContext&,
                     std::string& err);
    static nlohmann::json Write(const PhysicsMaterial2D& v) {
        return {{"friction", v.friction}, {"bounciness", v.bounciness}};
    }
};

}  // namespace engine
