#pragma once
// Turns a Tiled map into a level: every tile layer becomes a tilemap (drawn, and solid on the
// object layer the map names), polygon and rectangle objects without a class become colliders,
// and objects with a class become copies of the template the class names, their custom
// properties overriding the template's fields. Group layers become objects with their layers'
// objects as children, and a `parent` object property puts an object under another, both
// keeping world positions. docs/levels.md describes the conventions.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/tiled_map.h"

namespace engine {

class GameObject;
class SceneLoader;

// The map property the importer reads itself; every other map property belongs to the game.
inline constexpr const char* kPixelsPerUnitProperty = "pixelsPerUnit";

// What the game adds to every map it imports (the level's own settings object, filled from the
// map's properties): called with the map and the finished document; false with `error` refuses
// the map. Set once at start-up; without it maps are imported as they are.
using TiledLevelFinish =
    std::function<bool(const TiledMap& map, nlohmann::json& scene, std::string& error)>;
void SetTiledLevelFinish(TiledLevelFinish finish);

// The value a custom property hands to a field: lists and pairs written as JSON text in a string
// property are parsed, an object property becomes a reference. False with `error` naming the
// property.
bool TiledPropertyValue(const TiledProperty& p, nlohmann::json& out, std::string& error);

// The map as a document in the scene file format. `mapDir` is the map's folder relative to
// assets/ (for tilesets that name their picture); external tilesets must already be merged in.
bool TiledMapToScene(const TiledMap& map, const std::string& mapDir, SceneLoader& loader,
                     nlohmann::json& scene, std::string& error);

// Reads a .tmj file from disk with its external tilesets (which must lie inside the assets
// folder) merged in; `mapDir` becomes the map's folder relative to assets/ ("" when the map lies
// elsewhere: its tilesets then name their sheets).
bool ReadTiledMap(const std::string& filePath, TiledMap& map, std::string& mapDir,
                  std::string& error);

// Reads a .tmj file (see ReadTiledMap), builds its objects dormant in
// `scene` (World::Wake starts them) and hands back the map for its level settings. On a fault
// nothing is built and `error` names the file and the place.
bool LoadTiledLevel(const std::string& filePath, SceneLoader& loader, int scene,
                    std::vector<GameObject*>& roots, TiledMap& map, std::string& error);

// The file on disk of the Tiled level that stands for a scene name (assets/levels/<Name>.tmj),
// or "" when there is none; lets scene loading take a level by its scene name.
std::string TiledLevelForScene(std::string_view sceneName);

}  // namespace engine
