#pragma once
// The background layers of a Tiled level, authored as map properties (docs/levels.md): layer n
// (1, 2, ...) is "bg<n>" (a sprite) or "bg<n>Clip" with the optional "bg<n>Scroll",
// "bg<n>Material", "bg<n>ScrollWithCamera", "bg<n>AutoScroll", "bg<n>Layer" and
// "bg<n>Behaviour". They become the level data's background lists.
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {
struct TiledProperties;
}

// Writes the LevelData fields of the map's background layers into `fields` (a JSON object; a map
// without backgrounds adds nothing). False with `error` naming the property on a fault.
bool LevelBackgroundFields(const engine::TiledProperties& properties, nlohmann::json& fields,
                           std::string& error);

// Whether the property is one of a background layer's ("bg<n>...").
bool IsLevelBackgroundProperty(const std::string& name);

// Whether the map names any background layer.
bool HasLevelBackgrounds(const engine::TiledProperties& properties);

// The object that carries the level data made from map properties.
inline constexpr const char* kMapLevelDataName = "Level Data";

// Gives the level scene document (as TiledMapToScene makes it) the map's background layers: into
// the fields of its LevelData, or a new "Level Data" object when it has none. A map without
// backgrounds is left as it is. False with `error` naming the property on a fault.
bool AddLevelBackgrounds(const engine::TiledProperties& properties, nlohmann::json& scene,
                         std::string& error);
