/*
 * Parses JSON values into field values: floats, whole numbers, named groups of floats, references
 * to objects and components, colours and layer masks. The colour reader and the templates in the
 * header build on the field_detail helpers, which signal failure by returning false or null and
 * pass the reason through err. Float groups are written straight into the target, so a failure
 * partway leaves the earlier values changed.
 */
#include "engine/object/field_traits.h"

#include <cmath>
#include <limits>

#include "engine/object/game_object.h"
#include "engine/object/type_registry.h"

namespace engine {

namespace field_detail {

bool ReadFloat(const nlohmann::json& j, float& out, std::string& err) {
    if (!j.is_number()) {
        err = "expected a number";
        return false;
    }
    double d = j.get<double>();
    // Checked as a double because casting first would lose the test: 1e39 is finite here but above
    // the float limit of about 3.4e38.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
        err = "number is not a finite float";
        return false;
    }
    out = static_cast<float>(d);
    return true;
}

bool ReadWhole(const nlohmann::json& j, int64_t lo, int64_t hi, int64_t& out, std::string& err) {
    bool inRange = false;
    // Unsigned must be tested first, since is_number_integer is also true for unsigned values.
    if (j.is_number_unsigned()) {
        uint64_t u = j.get<uint64_t>();
        // Compared unsigned, so 2^63 or more fails instead of wrapping to a negative. lo goes
        // unchecked, which relies on it being zero or less, as the numeric_limits minimum of an
        // integer type is.
        inRange = hi >= 0 && u <= static_cast<uint64_t>(hi);
        out = static_cast<int64_t>(u);
    } else if (j.is_number_integer()) {
        out = j.get<int64_t>();
        inRange = out >= lo && out <= hi;
    } else if (j.is_number_float()) {
        double d = j.get<double>();
        if (!std::isfinite(d) || d != std::floor(d)) {
            err = "expected an integer";
            return false;
        }
        // Compared as doubles before the cast, which is undefined out of range.
        inRange = d >= static_cast<double>(lo) && d < static_cast<double>(hi) + 1.0;
        // For hi = 255 the test is d < 256. For the int64_t maximum, hi already rounds up to 2^63
        // as a double, and the strict comparison keeps 2^63 out.
        if (inRange) out = static_cast<int64_t>(d);
    } else {
        err = "expected an integer";
        return false;
    }
    if (!inRange) err = "integer out of range " + std::to_string(lo) + ".." + std::to_string(hi);
    return inRange;
}

// Accepts [a, b, ...] or {"x": a, "y": b, ...}; object keys may be left out (they stay as they are).
bool ReadFloats(const nlohmann::json& j, float* out, int n, const char* keys, std::string& err) {
    if (j.is_array()) {
        if (static_cast<int>(j.size()) != n) {
            err = "expected a list of " + std::to_string(n) + " numbers";
            return false;
        }
        // out must point at n adjacent floats in the order of keys; callers pass the first member
        // of a struct.
        for (int i = 0; i < n; ++i)
            if (!ReadFloat(j[static_cast<size_t>(i)], out[i], err)) return false;
        return true;
    }
    if (j.is_object()) {
        // Goes through the wanted keys, so other keys in the object are ignored: {"y": 2} read
        // into (1, 1, 1) gives (1, 2, 1).
        for (int i = 0; i < n; ++i) {
            std::string k(1, keys[i]);
            if (j.contains(k) && !ReadFloat(j[k], out[i], err)) return false;
        }
        return true;
    }
    err = "expected a list of " + std::to_string(n) + " numbers";
    return false;
}

bool ReadNamedFloats(const nlohmann::json& j,
                     std::initializer_list<std::pair<const char*, float*>> fields,
                     const char* shape, std::string& err) {
    if (!j.is_object()) {
        err = std::string("expected ") + shape;
        return false;
    }
    // Goes through the keys in the JSON instead, so a misspelt key is an error, while a field left
    // out keeps its value.
    for (auto it = j.begin(); it != j.end(); ++it) {
        float* target = nullptr;
        for (auto& [name, field] : fields)
            if (it.key() == name) target = field;
        if (!target) {
            err = "unknown key \"" + it.key() + "\" (expected " + shape + ")";
            return false;
        }
        if (!ReadFloat(it.value(), *target, err)) {
            err = it.key() + ": " + err;
            return false;
        }
    }
    return true;
}

GameObject* ReadObjectRef(const nlohmann::json& j, FieldContext& ctx, std::string& err) {
    if (j.is_object() && j.contains("ref")) return ctx.ObjectById(j["ref"], err);
    if (j.is_object() && j.contains("template")) {
        if (!j["template"].is_string()) {
            err = "template must be a resource path";
            return nullptr;
        }
        return ctx.Template(j["template"].get<std::string>(), err);
    }
    err = "expected {\"ref\": id}, {\"template\": path} or null";
    return nullptr;
}

// pick finds a component of the field's type, which keeps this function free of templates. One
// found by name may be of another type; the caller's dynamic_cast settles that and supplies a
// message if err is still empty.
Component* FindComponentOn(GameObject* go, const nlohmann::json& j, std::string& err,
                           Component* (*pick)(GameObject*)) {
    if (j.is_object() && j.contains("component")) {
        if (!j["component"].is_string()) {
            err = "component must be a class name";
            return nullptr;
        }
        std::string name = j["component"].get<std::string>();
        Component* c = go->GetComponent(name);
        if (!c) err = "object \"" + go->name + "\" has no " + name;
        return c;
    }
    Component* c = pick(go);
    if (!c) err = "object \"" + go->name + "\" has no component of the field's type";
    return c;
}

}  // namespace field_detail

bool FieldTraits<Color>::Read(Color& v, const nlohmann::json& j, FieldContext&, std::string& err) {
    // "#rrggbb" / "#rrggbbaa", [r, g, b] / [r, g, b, a] in 0..1, or {"r":..}.
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            auto hex = [&](size_t i) { return std::stoi(s.substr(i, 2), nullptr, 16) / 255.0f; };
            try {
                // Assigned only after each pair has converted; a throw from stoi ends in the error
                // below. "#ff8000" gives about (1, 0.502, 0, 1).
                v = {hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : 1.0f};
                return true;
            } catch (...) {
            }
        }
        err = "expected a colour \"#rrggbb\" or [r, g, b, a]";
        return false;
    }
    if (j.is_array() && j.size() == 3) {
        // Three numbers mean opaque, whereas an object without "a" keeps the alpha already in v.
        v.a = 1;
        return field_detail::ReadFloats(j, &v.r, 3, "rgb", err);
    }
    return field_detail::ReadFloats(j, &v.r, 4, "rgba", err);
}

bool FieldTraits<LayerMask>::Read(LayerMask& v, const nlohmann::json& j, FieldContext&, std::string& err) {
    if (j.is_number_integer()) {
        // Raw bits, the form Write produces; -1 sets all 32.
        v.value = static_cast<uint32_t>(j.get<int64_t>());
        return true;
    }
    if (j.is_array()) {
        // Filled aside so that an unknown name leaves v untouched. Layers 0 and 3 set bits 1 | 8 =
        // 9.
        LayerMask m;
        for (auto& e : j) {
            if (!e.is_string()) {
                err = "layer mask entries must be layer names";
                return false;
            }
            int l = Layers::NameToLayer(e.get<std::string>());
            if (l < 0) {
                err = "unknown layer \"" + e.get<std::string>() + "\"";
                return false;
            }
            m.value |= 1u << l;
        }
        v = m;
        return true;
    }
    err = "expected a list of layer names";
    return false;
}

}  // namespace engine
