#pragma once
// How each kind of field is read from and written to JSON, and how references inside it are
// pointed at the copies when a graph is instantiated. Specialise FieldTraits for new kinds.
#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <utility>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/vector.h"
#include "engine/object/layers.h"
#include "engine/object/object.h"
#include "engine/resources/resources.h"

namespace engine {

class GameObject;
class Component;

// What a field reader needs of the file being loaded.
class FieldContext {
public:
    virtual ~FieldContext() = default;
    // The object with this id in the same file.
    virtual GameObject* ObjectById(const nlohmann::json& id, std::string& error) = 0;
    // The root of the template at this resource path (loaded once per run).
    virtual GameObject* Template(const std::string& path, std::string& error) = 0;
};

// Original object -> its copy, for every object and component of an instantiated graph.
struct RefRemap {
    std::unordered_map<const Object*, Object*> map;
    Object* Find(const Object* o) const {
        auto it = map.find(o);
        return it == map.end() ? nullptr : it->second;
    }
};

template <class T, class Enable = void>
struct FieldTraits;  // unsupported field type: add a specialisation

// Helpers shared by the specialisations (field_traits.cpp).
namespace field_detail {
// A number that is a float once read (finite, within the float range).
bool ReadFloat(const nlohmann::json& j, float& out, std::string& err);
// A whole number from lo to hi (5 and 5.0 both are).
bool ReadWhole(const nlohmann::json& j, int64_t lo, int64_t hi, int64_t& out, std::string& err);
bool ReadFloats(const nlohmann::json& j, float* out, int n, const char* keys, std::string& err);
// Reads {"name": number, ...} where every key must be one of `fields`; `shape` describes the
// expected object for the error message.
bool ReadNamedFloats(const nlohmann::json& j,
                     std::initializer_list<std::pair<const char*, float*>> fields,
                     const char* shape, std::string& err);
GameObject* ReadObjectRef(const nlohmann::json& j, FieldContext& ctx, std::string& err);
Component* FindComponentOn(GameObject* go, const nlohmann::json& j, std::string& err,
                           Component* (*pick)(GameObject*));
}  // namespace field_detail

template <>
struct FieldTraits<bool> {
    static constexpr bool kHasRefs = false;
    static const char* Name() { return "bool"; }
    static bool Read(bool& v, const nlohmann::json& j, FieldContext&, std::string& err) {
        if (j.is_boolean()) return v = j.get<bool>(), true;
        if (j.is_number_integer()) return v = j.get<int64_t>() != 0, true;
        err = "expected a bool";
        return false;
    }
    static nlohmann::json Write(const bool& v) { return v; }
};

template <class I>
struct FieldTraits<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
    static constexpr bool kHasRefs = false;
    static const char* Name() { return "int"; }
    static bool Read(I& v, const nlohmann::json& j, FieldContext&, std::string& err) {
        static_assert(sizeof(I) < 8 || std::is_signed_v<I>, "read through int64_t");
        int64_t whole = 0;
        if (!field_detail::ReadWhole(j, std::numeric_limits<I>::min(), std::numeric_limits<I>::max(),
                                     whole, err))
            return false;
        v = static_cast<I>(whole);
        return true;
    }
    static nlohmann::json Write(const I& v) { return v; }
};

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static constexpr bool kHasRefs = false;
    static const char* Name() { return "enum"; }
    static bool Read(E& v, const nlohmann::json& j, FieldContext&, std::string& err) {
        if (j.is_number_integer()) return v = static_cast<E>(j.get<int>()), true;
        err = "expected an enum value (integer)";
        return false;
    }
    static nlohmann::json Write(const E& v) { return static_cast<int>(v); }
};

template <class F>
struct FieldTraits<F, std::enable_if_t<std::is_floating_point_v<F>>> {
    static constexpr bool kHasRefs = false;
    static const char* Name() { return "float"; }
    static bool Read(F& v, const nlohmann::json& j, FieldContext&, std::string& err) {
        float f;
        if (!field_detail::ReadFloat(j, f, err)) return false;
        v = static_cast<F>(f);
        return true;
    }
    static nlohmann::json Write(const F& v) { return v; }
};

template <>
struct FieldTraits<std::string> {
    static constexpr bool kHasRefs = false;
    static const char* Name() { return "string"; }
    static bool Read(std::string& v, const nlohmann::json& j, FieldContext&, std::string& err) {
        if (j.is_string()) return v = j.get<std::string>(), true;
        if (j.is_null()) return v.clear(), true;
        err = "expected a string";
        return false;
    }
    static nlohmann::json Write(const std::string& v) { return v; }
};

template <>
struct FieldTraits<Vector2> {
    static constexpr bool kHasRefs = false;
    static const char* Name() { return "Vector2"; }
    static bool Read(Vector2& v, const nlohmann::json& j, FieldContext&, std::string& err) {
        return field_detail::ReadFloats(j, &v.x, 2, "xy", err);
    }
    static nlohmann::json Write(const Vector2& v) { return {v.x, v.y}; }
};

template <>
struct FieldTraits<Vector3> {
    static constexpr bool kHasRefs = false;
    static const char* Name() { return "Vector3"; }
    static bool Read(Vector3& v, const nlohmann::json& j, FieldContext&, std::string& err) {
        if (j.is_array() && j.size() == 2) {
            v.z = 0;
            return field_detail::ReadFloats(j, &v.x, 2, "xy", err);
        }
        return field_detail::ReadFloats(j, &v.x, 3, "xyz", err);
    }
    static nlohmann::json Write(const Vector3& v) { return {v.x, v.y, v.z}; }
};

template <>
struct FieldTraits<Vector2Int> {
    static constexpr bool kHasRefs = false;
    static const char* Name() { return "Vector2Int"; }
    static bool Read(Vector2Int& v, const nlohmann::json& j, FieldContext&, std::string& err) {
        if (j.is_array() && j.size() == 2 && j[0].is_number_integer() && j[1].is_number_integer()) {
            v = {j[0].get<int>(), j[1].get<int>()};
            return true;
        }
        err = "expected [x, y] integers";
        return false;
    }
    static nlohmann::json Write(const Vector2Int& v) { return {v.x, v.y}; }
};

template <>
struct FieldTraits<Color> {
    static constexpr bool kHasRefs = false;
    static const char* Name() { return "Color"; }
    static bool Read(Color& v, const nlohmann::json& j, FieldContext&, std::string& err);
    static nlohmann::json Write(const Color& v) { return {v.r, v.g, v.b, v.a}; }
};

template <>
struct FieldTraits<Rect> {
    static constexpr bool kHasRefs = false;
    static const char* Name() { return "Rect"; }
    static bool Read(Rect& v, const nlohmann::json& j, FieldContext&, std::string& err) {
        return field_detail::ReadFloats(j, &v.x, 4, "xywh", err);
    }
    static nlohmann::json Write(const Rect& v) { return {v.x, v.y, v.width, v.height}; }
};

// A layer mask is written as a list of layer names (or a raw integer).
template <>
struct FieldTraits<LayerMask> {
    static constexpr bool kHasRefs = false;
    static const char* Name() { return "LayerMask"; }
    static bool Read(LayerMask& v, const nlohmann::json& j, FieldContext&, std::string& err);
    static nlohmann::json Write(const LayerMask& v) { return v.value; }
};

// A long list of ints that code hands to a loader (a map's tile layer holds millions) as one
// packed block rather than a JSON value per entry. Read back as the list itself; JSON text
// cannot hold one, so files always give plain lists.
inline nlohmann::json PackedInts(const std::vector<int>& v) {
    nlohmann::json::binary_t::container_type bytes(v.size() * sizeof(int));
    if (!v.empty()) std::memcpy(bytes.data(), v.data(), bytes.size());
    return nlohmann::json::binary(std::move(bytes));
}

template <class T>
struct FieldTraits<std::vector<T>> {
    static constexpr bool kHasRefs = FieldTraits<T>::kHasRefs;
    static const char* Name() { return "list"; }
    static bool Read(std::vector<T>& v, const nlohmann::json& j, FieldContext& ctx, std::string& err) {
        if constexpr (std::is_same_v<T, int>) {
            if (j.is_binary() && j.get_binary().size() % sizeof(int) == 0) {
                const auto& bytes = j.get_binary();
                v.resize(bytes.size() / sizeof(int));
                if (!v.empty()) std::memcpy(v.data(), bytes.data(), bytes.size());
                return true;
            }
        }
        if (!j.is_array()) {
            err = "expected a list";
            return false;
        }
        std::vector<T> out(j.size());
        for (size_t i = 0; i < j.size(); ++i)
            if (!FieldTraits<T>::Read(out[i], j[i], ctx, err)) {
                err = "[" + std::to_string(i) + "]: " + err;
                return false;
            }
        v = std::move(out);
        return true;
    }
    static nlohmann::json Write(const std::vector<T>& v) {
        nlohmann::json a = nlohmann::json::array();
        for (const auto& e : v) a.push_back(FieldTraits<T>::Write(e));
        return a;
    }
    static void Remap(std::vector<T>& v, const RefRemap& m) {
        if constexpr (kHasRefs)
            for (auto& e : v) FieldTraits<T>::Remap(e, m);
    }
};

template <class T, size_t N>
struct FieldTraits<std::array<T, N>> {
    static constexpr bool kHasRefs = FieldTraits<T>::kHasRefs;
    static const char* Name() { return "array"; }
    static bool Read(std::array<T, N>& v, const nlohmann::json& j, FieldContext& ctx, std::string& err) {
        if (!j.is_array() || j.size() != N) {
            err = "expected a list of " + std::to_string(N);
            return false;
        }
        for (size_t i = 0; i < N; ++i)
            if (!FieldTraits<T>::Read(v[i], j[i], ctx, err)) return false;
        return true;
    }
    static nlohmann::json Write(const std::array<T, N>& v) {
        nlohmann::json a = nlohmann::json::array();
        for (const auto& e : v) a.push_back(FieldTraits<T>::Write(e));
        return a;
    }
    static void Remap(std::array<T, N>& v, const RefRemap& m) {
        if constexpr (kHasRefs)
            for (auto& e : v) FieldTraits<T>::Remap(e, m);
    }
};

// References: {"ref": <id>} to an object of the same file, {"template": "Prefabs/X"} to a
// template, null for none. A component reference picks that type's first component on the
// object (or {"ref": id, "component": "Name"}).
template <class T>
struct FieldTraits<Ref<T>> {
    static constexpr bool kHasRefs = true;
    static const char* Name() { return "reference"; }
    static bool Read(Ref<T>& v, const nlohmann::json& j, FieldContext& ctx, std::string& err) {
        if (j.is_null()) return v.reset(), true;
        GameObject* go = field_detail::ReadObjectRef(j, ctx, err);
        if (!go) return false;
        if constexpr (std::is_same_v<T, GameObject>) {
            v = go;
            return true;
        } else {
            Component* c = field_detail::FindComponentOn(go, j, err, &PickComponent);
            T* t = dynamic_cast<T*>(c);
            if (!t) {
                if (err.empty()) err = "the referenced object has no component of the field's type";
                return false;
            }
            v = t;
            return true;
        }
    }
    static nlohmann::json Write(const Ref<T>& v) {
        if (!v) return nullptr;
        return nlohmann::json{{"instance", v->GetInstanceID()}};
    }
    static void Remap(Ref<T>& v, const RefRemap& m) {
        if (T* t = v.get())
            if (Object* o = m.Find(t)) v = static_cast<T*>(o);
    }
    static Component* PickComponent(GameObject* g);  // defined with GameObject
};

// Resources: a resource path string, loaded through Resources (null / "" for none).
template <class T>
struct FieldTraits<std::shared_ptr<T>, std::enable_if_t<!std::is_base_of_v<Object, T>>> {
    static constexpr bool kHasRefs = false;
    static const char* Name() { return "resource"; }
    static bool Read(std::shared_ptr<T>& v, const nlohmann::json& j, FieldContext&, std::string& err) {
        if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) return v.reset(), true;
        if (!j.is_string()) {
            err = "expected a resource path";
            return false;
        }
        using Plain = std::remove_const_t<T>;
        if (!Resources::HasLoader<Plain>()) {
            err = "no loader for this kind of resource";
            return false;
        }
        v = Resources::Load<Plain>(j.get<std::string>());
        if (!v) {
            err = "missing resource \"" + j.get<std::string>() + "\"";
            return false;
        }
        return true;
    }
    static nlohmann::json Write(const std::shared_ptr<T>& v) {
        return v ? nlohmann::json(Resources::PathOf(v.get())) : nlohmann::json(nullptr);
    }
};

}  // namespace engine
