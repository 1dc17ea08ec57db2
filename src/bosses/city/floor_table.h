#pragma once
// A list with one entry per floor of the city arena (three floors): a map or template giving
// fewer is refused at load, since the fight reads one entry for each floor it reaches.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/object/field_traits.h"

template <class T>
struct FloorTable {
    static constexpr size_t kFloors = 3;
    std::vector<T> values;
    FloorTable() = default;
    FloorTable(std::initializer_list<T> v) : values(v) {}
    size_t size() const { return values.size(); }
    // The entry of `floor`, or a default one past the end.
    T At(int floor) const {
        if (floor < 0 || static_cast<size_t>(floor) >= values.size()) return T{};
        return values[static_cast<size_t>(floor)];
    }
};

template <class T>
struct engine::FieldTraits<FloorTable<T>> {
    static constexpr bool kHasRefs = false;
    static const char* Name() { return "list"; }
    static bool Read(FloorTable<T>& v, const nlohmann::json& j, FieldContext& ctx, std::string& err) {
        std::vector<T> out;
        if (!FieldTraits<std::vector<T>>::Read(out, j, ctx, err)) return false;
        if (out.size() < FloorTable<T>::kFloors) {
            err = "needs an entry for each of the " + std::to_string(FloorTable<T>::kFloors) +
                  " floors, not " + std::to_string(out.size());
            return false;
        }
        v.values = std::move(out);
        return true;
    }
    static nlohmann::json Write(const FloorTable<T>& v) {
        return FieldTraits<std::vector<T>>::Write(v.values);
    }
};
