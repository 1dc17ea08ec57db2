#pragma once
// Every Tiled level gets its LevelData: an object made from the template "Prefabs/Level_Data"
// (the level data with the placing controller, the pointer and the cheat listener beside it),
// placed first in the level, its settings taken from the map's properties through one table
// (docs/levels.md lists it) and its start position from the map's hero. Each level also brings
// its own game camera, rig and placement grid ("Prefabs/Level_Camera"), as every menu scene
// brings its camera: the map's camera goes when the level loads.
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {
struct TiledMap;
}

inline constexpr const char* kLevelDataTemplate = "Prefabs/Level_Data";
inline constexpr const char* kTouchButtonsTemplate = "Prefabs/Touch_Buttons";
inline constexpr const char* kLevelCameraTemplate = "Prefabs/Level_Camera";

// Adds the level data object to the imported `scene`; false with `error` naming the map and the
// property that is no level setting or has a bad value.
bool AddLevelData(const engine::TiledMap& map, nlohmann::json& scene, std::string& error);
