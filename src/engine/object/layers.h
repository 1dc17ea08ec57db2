#pragma once
// The 32 object layers and the tags, named in assets/project.json.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Layers {
public:
    static constexpr int kCount = 32;
    // Names by index; "" for an unnamed layer. Index 0 is "Default".
    static void SetNames(const std::vector<std::string>& names);
    static int NameToLayer(std::string_view name);  // -1 when unknown
    static const std::string& LayerToName(int layer);
    static void SetTags(const std::vector<std::string>& tags);
    static bool IsTag(std::string_view tag);

    // The collision matrix: whether colliders on two layers meet at all (trigger contacts and
    // solid contacts). Every pair meets unless it is listed as ignored.
    static bool Collide(int a, int b);
    // Every layer `layer` meets, as bits (all of them for a layer out of range).
    static uint32_t CollidingLayers(int layer);
    static void SetIgnoredPairs(const std::vector<std::pair<int, int>>& pairs);
};

struct LayerMask {
    uint32_t value = 0;

    constexpr LayerMask() = default;
    constexpr explicit LayerMask(uint32_t v) : value(v) {}
    static constexpr LayerMask Everything() { return LayerMask(0xFFFFFFFFu); }
    static constexpr LayerMask Layer(int layer) { return LayerMask(1u << (layer & 31)); }
    // Unknown names are ignored.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    static LayerMask GetMask(const std::vector<std::string>& names);

    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < 32 && (value & (1u << layer)) != 0;
    }
    constexpr LayerMask operator|(LayerMask o) const { return LayerMask(value | o.value); }
    constexpr LayerMask operator&(LayerMask o) const { return LayerMask(value & o.value); }
    constexpr LayerMask operator~() const { return LayerMask(~value); }
    constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
