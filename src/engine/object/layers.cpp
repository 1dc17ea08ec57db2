/*
 * Holds one process-wide table of layer names, tags and collision rows, and turns names into layer
 * numbers and bit masks. Setters replace the settings for all callers. Masks store layer numbers,
 * so one built before SetNames keeps its old bits.
 */
#include "engine/object/layers.h"

#include <algorithm>

namespace engine {

namespace {
struct LayerTable {
    std::array<std::string, Layers::kCount> names{"Default"};
    std::vector<std::string> tags{"Untagged"};
    // Row a holds the layers that layer a meets; symmetric.
    std::array<uint32_t, Layers::kCount> collides = AllMeet();

    static std::array<uint32_t, Layers::kCount> AllMeet() {
        std::array<uint32_t, Layers::kCount> rows;
        rows.fill(0xFFFFFFFFu);
        return rows;
    }
};
LayerTable& Table() {
    static LayerTable t;
    return t;
}
}  // namespace

void Layers::SetNames(const std::vector<std::string>& names) {
    auto& t = Table().names;
    t.fill("");
    // Names beyond the table are dropped, and slots past the end of the list stay blank.
    for (size_t i = 0; i < names.size() && i < t.size(); ++i) t[i] = names[i];
    if (t[0].empty()) t[0] = "Default";
}

int Layers::NameToLayer(std::string_view name) {
    // Blank marks an unnamed slot, so an empty name would otherwise match the first of those.
    if (name.empty()) return -1;
    auto& t = Table().names;
    for (int i = 0; i < kCount; ++i)
        if (t[static_cast<size_t>(i)] == name) return i;
    return -1;
}

const std::string& Layers::LayerToName(int layer) {
    static const std::string empty;
    if (layer < 0 || layer >= kCount) return empty;
    return Table().names[static_cast<size_t>(layer)];
}

void Layers::SetTags(const std::vector<std::string>& tags) {
    Table().tags = tags;
    // GameObject starts with this tag, so it must stay known whatever list is given.
    if (!IsTag("Untagged")) Table().tags.insert(Table().tags.begin(), "Untagged");
}

bool Layers::IsTag(std::string_view tag) {
    auto& t = Table().tags;
    return std::find(t.begin(), t.end(), tag) != t.end();
}

bool Layers::Collide(int a, int b) {
    // Layers out of range meet everything, in line with CollidingLayers.
    if (a < 0 || a >= kCount || b < 0 || b >= kCount) return true;
    return (Table().collides[static_cast<size_t>(a)] & (1u << b)) != 0;
}

uint32_t Layers::CollidingLayers(int layer) {
    if (layer < 0 || layer >= kCount) return 0xFFFFFFFFu;
    return Table().collides[static_cast<size_t>(layer)];
}

void Layers::SetIgnoredPairs(const std::vector<std::pair<int, int>>& pairs) {
    auto& rows = Table().collides;
    rows = LayerTable::AllMeet();
    for (auto [a, b] : pairs) {
        if (a < 0 || a >= kCount || b < 0 || b >= kCount) continue;
        // Both rows change to keep the table symmetric: the pair (2, 5) clears bit 5 in row 2 and
        // bit 2 in row 5.
        rows[static_cast<size_t>(a)] &= ~(1u << b);
        rows[static_cast<size_t>(b)] &= ~(1u << a);
    }
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask m;
    // Unknown names are skipped without an error, unlike in the JSON reader for LayerMask.
    for (auto n : names)
        if (int l = Layers::NameToLayer(n); l >= 0) m.value |= 1u << l;
    return m;
}

LayerMask LayerMask::GetMask(const std::vector<std::string>& names) {
    LayerMask m;
    for (auto& n : names)
        if (int l = Layers::NameToLayer(n); l >= 0) m.value |= 1u << l;
    return m;
}

}  // namespace engine
