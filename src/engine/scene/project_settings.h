#pragma once
// assets/project.json: scene build order, object layers, tags and sorting layers.
#include <string>
#include <vector>

namespace engine {

struct ProjectSettings {
    std::vector<std::string> scenes;
    std::vector<std::string> layers;
    std::vector<std::string> tags;
    std::vector<std::string> sortingLayers;

    // Reads assets/project.json; false with `error` naming the file and the fault.
    bool Load(std::string& error);
    static ProjectSettings& Current();
};

}  // namespace engine
