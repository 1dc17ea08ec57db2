/*
 * Turns sorting layer names into draw-order indices from a cached copy of the project's list.
 * Lookups go through Current(), which compares the copy with the settings and rebuilds it when
 * they differ. generation() reads the counter without that check, so it moves only after a lookup
 * or Refresh().
 */
#include "engine/render/sorting_layers.h"

#include <set>
#include <vector>

#include "engine/platform/log.h"
#include "engine/scene/project_settings.h"

namespace engine {

namespace {
struct Cache {
    std::vector<std::string> names;
    int defaultIndex = 0;
    int generation = 0;
    // Kept when the list changes, so a name is warned about once per run.
    std::set<std::string, std::less<>> reported;
};

Cache& Stored() {
    static Cache c;
    return c;
}

Cache& Current() {
    Cache& c = Stored();
    const auto& names = ProjectSettings::Current().sortingLayers;
    if (names != c.names) {
        c.names = names;
        // Without a layer called Default, unknown names fall back to index 0.
        c.defaultIndex = 0;
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == "Default") c.defaultIndex = static_cast<int>(i);
        ++c.generation;
    }
    return c;
}
}  // namespace

int SortingLayers::IndexOf(std::string_view name) {
    Cache& c = Current();
    for (size_t i = 0; i < c.names.size(); ++i)
        if (c.names[i] == name) return static_cast<int>(i);
    if (!c.reported.contains(name)) {
        c.reported.emplace(name);
        Log::Warning("Unknown sorting layer \"" + std::string(name) + "\"; drawing it as Default");
    }
    return c.defaultIndex;
}

bool SortingLayers::Exists(std::string_view name) {
    for (const auto& n : Current().names)
        if (n == name) return true;
    return false;
}

int SortingLayers::Count() {
    return static_cast<int>(Current().names.size());
}

void SortingLayers::Refresh() {
    Current();
}

int SortingLayers::generation() {
    return Stored().generation;
}

}  // namespace engine
