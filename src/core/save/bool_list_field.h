#pragma once
// Lists of switches as scene fields: std::vector<bool> hands out proxies instead of bool&, so it
// needs its own reader.
#include <string>
#include <vector>

#include "engine/object/field_traits.h"

namespace engine {

template <>
struct FieldTraits<std::vector<bool>> {
    static constexpr bool kHasRefs = false;
    static const char* Name() { return "list"; }
    static bool Read(std::vector<bool>& v, const nlohmann::json& j, FieldContext& ctx,
                     std::string& err) {
        if (!j.is_array()) {
            err = "expected a list";
            return false;
        }
        std::vector<bool> out(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            bool b = false;
            if (!FieldTraits<bool>::Read(b, j[i], ctx, err)) {
                err = "[" + std::to_string(i) + "]: " + err;
                return false;
            }
            out[i] = b;
        }
        v = std::move(out);
        return true;
    }
    static nlohmann::json Write(const std::vector<bool>& v) {
        nlohmann::json a = nlohmann::json::array();
        for (bool b : v) a.push_back(b);
        return a;
    }
};

}  // namespace engine
