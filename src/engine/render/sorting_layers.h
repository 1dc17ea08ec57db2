#pragma once
// Sorting layers by name, in the order of assets/project.json ("Back" first, drawn furthest
// back). An unknown name sorts as "Default" and is reported once.
#include <string>
#include <string_view>

namespace engine {

class SortingLayers {
  public:
    // Index into the project's list; the index of "Default" (or 0) for unknown names.
    static int IndexOf(std::string_view name);
    static bool Exists(std::string_view name);
    static int Count();
    // Re-reads the project's list (the render system does so once a frame).
    static void Refresh();
    // Changes whenever the project's list does; renderers use it to refresh cached indices.
    static int generation();
};

}  // namespace engine
