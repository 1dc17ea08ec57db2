#pragma once
// assets/project.json: scene build order, object layers, tags, sorting layers and the pairs of
// object layers that never meet.
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct ProjectSettings {
    std::vector<std::string> scenes;
    std::vector<std::string> layers;
    std::vector<std::string> tags;
    std::vector<std::string> sortingLayers;
    // "ignoredLayerCollisions": [[layer, layer], ...]; both names must be in `layers`.
    std::vector<std::pair<std::string, std::string>> ignoredLayerCollisions;

    // Reads assets/project.json; false with `error` naming the file and the fault.
    bool Load(std::string& error);
    static ProjectSettings& Current();
};

}  // namespace engine
