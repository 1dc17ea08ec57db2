#include "core/flow/level_data_import.h"

#include <string_view>

#include <nlohmann/json.hpp>

#include "core/backgrounds/level_background_properties.h"
#include "engine/scene/tiled_level.h"
#include "engine/scene/tiled_map.h"

using nlohmann::json;

namespace {

// A map property and the LevelData field it sets (the background layers' "bg<n>..." properties
// are read by LevelBackgroundFields). Keep docs/levels.md in step.
struct LevelProperty {
    std::string_view property;
    std::string_view field;
};

constexpr LevelProperty kLevelProperties[] = {
    {"levelMusic", "levelMusic"},
    {"musicPlaybackSpeed", "musicPlaybackSpeed"},
    {"specialWinMusic", "specialWinMusic"},
    {"facingStart", "facingStart"},
    {"camOffset", "camOffset"},
    {"fallOutY", "fallOutY"},
    {"noWrongWay", "noWrongWay"},
    {"interstital", "interstital"},
    {"noGetStuckDialouge", "noGetStuckDialouge"},
    {"dontShowStuck", "dontShowStuck"},
    {"showResetDialougeTime", "showResetDialougeTime"},
    {"noEasyModeDialouge", "noEasyModeDialouge"},
    {"triesTillDialouge", "triesTillDialouge"},
};

const LevelProperty* Find(std::string_view property) {
    for (const LevelProperty& p : kLevelProperties)
        if (p.property == property) return &p;
    return nullptr;
}

// Where the map's hero (an object of class Player) stands, if the map has one.
const json* HeroPosition(const json& scene) {
    for (const json& o : scene["objects"])
        if (o.value("template", "") == "Prefabs/Player" && o.contains("position"))
            return &o["position"];
    return nullptr;
}

}  // namespace

bool AddLevelData(const engine::TiledMap& map, json& scene, std::string& error) {
    json fields = json::object();
    for (const engine::TiledProperty& p : map.properties.list) {
        if (p.name == engine::kPixelsPerUnitProperty || IsLevelBackgroundProperty(p.name)) continue;
        const LevelProperty* setting = Find(p.name);
        if (!setting) {
            error = map.label + ": map property \"" + p.name + "\": no such level setting";
            return false;
        }
        json value;
        std::string what;
        if (!engine::TiledPropertyValue(p, value, what)) {
            error = map.label + ": map " + what;
            return false;
        }
        fields[std::string(setting->field)] = std::move(value);
    }
    std::string what;
    if (!LevelBackgroundFields(map.properties, fields, what)) {
        error = map.label + ": " + what;
        return false;
    }
    if (const json* at = HeroPosition(scene)) fields["startPosition"] = {(*at)[0], (*at)[1]};
    json level = {{"name", "LevelData"},
                  {"template", kLevelDataTemplate},
                  {"position", {0, 0, 0}},
                  {"overrides", {{"LevelData", std::move(fields)}}}};
    json& objects = scene["objects"];
    objects.insert(objects.begin(), std::move(level));
    // The time and speed buttons outlive the level; a later level's copy removes itself.
    objects.insert(objects.begin() + 1,
                   json{{"name", "Touch Buttons"}, {"template", kTouchButtonsTemplate}});
    // First of all, so the level's objects find the camera when they wake, as they do in a level
    // played on its own.
    objects.insert(objects.begin(), json{{"name", "Level Camera"}, {"template", kLevelCameraTemplate}});
    return true;
}
