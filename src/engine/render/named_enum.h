/*
 * Reads and writes enum values in JSON through a table that pairs each name with its value.
 */
#pragma once
// Enum fields written in scene JSON by name ("VisibleInsideMask") or by number.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/object/field_traits.h"

namespace engine {

template <class E, size_t N>
using EnumNameTable = std::array<std::pair<std::string_view, E>, N>;

// The table is a template argument, so each enum gets its own traits type without storing a table
// pointer. It must therefore have static storage.
template <class E, const auto& Table>
struct NamedEnumTraits {
    static constexpr bool kHasRefs = false;
    static const char* Name() { return "enum"; }
    static bool Read(E& v, const nlohmann::json& j, FieldContext&, std::string& err) {
        return ReadValue(v, j, err);
    }
    // For asset files read outside a scene.
    static bool ReadValue(E& v, const nlohmann::json& j, std::string& err) {
        if (j.is_number_integer()) {
            int i = j.get<int>();
            for (const auto& [name, value] : Table)
                if (static_cast<int>(value) == i) return v = value, true;
        } else if (j.is_string()) {
            std::string s = j.get<std::string>();
            for (const auto& [name, value] : Table)
                if (name == s) return v = value, true;
        }
        err = "expected one of";
        for (const auto& [name, value] : Table)
            err += std::string(" \"") + std::string(name) + "\"";
        return false;
    }
    // If two names share a value, the first in the table is written. A value without a name is
    // written as its number.
    static nlohmann::json Write(const E& v) {
        for (const auto& [name, value] : Table)
            if (value == v) return std::string(name);
        return static_cast<int>(v);
    }
};

}  // namespace engine
