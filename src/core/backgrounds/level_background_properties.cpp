/*
 * Turns a Tiled map's numbered background properties into the lists of a LevelData component.
 * AddLevelBackgrounds is the entry for a whole scene: it has LevelBackgroundFields collect and
 * check the layers, then merges the result into the scene document. LayerNumber splits each
 * property name, and Read stores the value in the Layer of that number. Faults are reported as
 * false with a message, before the scene is changed.
 */
#include "core/backgrounds/level_background_properties.h"

#include <cctype>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/object/type_registry.h"
#include "engine/scene/tiled_map.h"

using nlohmann::json;

namespace {

// "bg<n><suffix>" split into n (0 when the name is no background property) and the suffix.
int LayerNumber(const std::string& name, std::string& suffix) {
    // A digit must follow "bg" directly, so a name like "bgColor" is no layer property. "bg0" is
    // none either, since its number comes out as 0.
    if (name.size() < 3 || name.compare(0, 2, "bg") != 0 ||
        !std::isdigit(static_cast<unsigned char>(name[2])))
        return 0;
    size_t i = 2;
    int n = 0;
    // The limit keeps n from overflowing on long digit runs: "bg12345" stops at 1234 and leaves
    // "5" as the suffix, which Read then rejects as an unknown setting.
    while (i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])) && n < 1000)
        n = n * 10 + (name[i++] - '0');
    suffix = name.substr(i);
    return n;
}

// The defaults stand for settings the map leaves out. A null sprite and a null clip together mark
// a layer with nothing to show, which LevelBackgroundFields refuses.
struct Layer {
    json sprite = nullptr, clip = nullptr, material = nullptr;
    json scroll = json::array({0, 0});
    bool scrollWithCamera = false, autoScroll = false;
    std::string layer, behaviour;
};

bool Text(const engine::TiledProperty& p, std::string& out, std::string& error) {
    if (!p.value.is_string()) {
        error = "property \"" + p.name + "\": not a string";
        return false;
    }
    out = p.value.get<std::string>();
    return true;
}

// The two switches must be real booleans; every other setting has to be a string, and Scroll is
// parsed further from its text.
bool Read(const engine::TiledProperty& p, const std::string& suffix, Layer& l, std::string& error) {
    std::string text;
    if (suffix == "ScrollWithCamera" || suffix == "AutoScroll") {
        if (!p.value.is_boolean()) {
            error = "property \"" + p.name + "\": not a bool";
            return false;
        }
        (suffix == "AutoScroll" ? l.autoScroll : l.scrollWithCamera) = p.value.get<bool>();
        return true;
    }
    if (!Text(p, text, error)) return false;
    if (suffix.empty()) {
        l.sprite = text;
    } else if (suffix == "Clip") {
        l.clip = text;
    } else if (suffix == "Material") {
        l.material = text;
    } else if (suffix == "Layer") {
        l.layer = text;
    } else if (suffix == "Behaviour") {
        // An empty name is accepted and means no behaviour; any other must be a registered type,
        // so a misspelling is caught here.
        if (!text.empty() && !engine::TypeRegistry::Get().Find(text)) {
            error = "property \"" + p.name + "\": no component class \"" + text + "\"";
            return false;
        }
        l.behaviour = text;
    } else if (suffix == "Scroll") {
        // With exceptions turned off, malformed text yields a discarded value, which fails the
        // is_array test and ends in the error below.
        json pair = json::parse(text, nullptr, false);
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number() || !pair[1].is_number()) {
            error = "property \"" + p.name + "\": not a pair of numbers such as [0.5, 0]";
            return false;
        }
        l.scroll = pair;
    } else {
        error = "property \"" + p.name + "\": no such background setting";
        return false;
    }
    return true;
}

}  // namespace

bool IsLevelBackgroundProperty(const std::string& name) {
    std::string suffix;
    return LayerNumber(name, suffix) > 0;
}

bool HasLevelBackgrounds(const engine::TiledProperties& properties) {
    std::string suffix;
    for (const engine::TiledProperty& p : properties.list)
        if (LayerNumber(p.name, suffix) > 0) return true;
    return false;
}

bool LevelBackgroundFields(const engine::TiledProperties& properties, json& fields,
                           std::string& error) {
    // Ordered by layer number, so the properties may come in any order in the map; layers[n]
    // creates a layer at its first mention.
    std::map<int, Layer> layers;
    std::string suffix;
    for (const engine::TiledProperty& p : properties.list) {
        int n = LayerNumber(p.name, suffix);
        if (n > 0 && !Read(p, suffix, layers[n], error)) return false;
    }
    if (layers.empty()) return true;
    int expected = 1;
    for (const auto& [n, l] : layers) {
        // Numbers must run from 1 without gaps: with layers 1 and 3, the second pass expects 2,
        // finds 3 and reports layer 2 as missing.
        if (n != expected) {
            error = "background layer " + std::to_string(expected) +
                    " is missing (layers count 1, 2, ...)";
            return false;
        }
        if (l.sprite.is_null() && l.clip.is_null()) {
            error = "background layer " + std::to_string(n) + " needs \"bg" + std::to_string(n) +
                    "\" (a sprite) or \"bg" + std::to_string(n) + "Clip\"";
            return false;
        }
        ++expected;
    }
    // The lists run in parallel: index i of each describes layer i + 1, so every layer must push
    // one entry to all eight. The references stay valid while further keys are added because a
    // json object keeps its members in a std::map.
    json& sprites = fields["stageBackgrounds"] = json::array();
    json& scrolling = fields["stageScrolling"] = json::array();
    json& clips = fields["bgAnimations"] = json::array();
    json& materials = fields["stageBackgroundMaterials"] = json::array();
    json& behaviours = fields["bgBehaviours"] = json::array();
    json& withCamera = fields["scrollWithCamera"] = json::array();
    json& autoScroll = fields["autoScrollWithCamera"] = json::array();
    json& sortingLayers = fields["bgLayers"] = json::array();
    for (const auto& [n, l] : layers) {
        sprites.push_back(l.sprite);
        scrolling.push_back(l.scroll);
        clips.push_back(l.clip);
        materials.push_back(l.material);
        behaviours.push_back(l.behaviour);
        withCamera.push_back(l.scrollWithCamera);
        autoScroll.push_back(l.autoScroll);
        sortingLayers.push_back(l.layer);
    }
    return true;
}

bool AddLevelBackgrounds(const engine::TiledProperties& properties, json& scene,
                         std::string& error) {
    if (!HasLevelBackgrounds(properties)) return true;
    // Built apart from the scene, so a faulty property leaves the document untouched.
    json fields = json::object();
    if (!LevelBackgroundFields(properties, fields, error)) return false;
    json& objects = scene["objects"];
    if (!objects.is_array()) objects = json::array();
    for (json& object : objects) {
        if (!object.contains("components")) continue;
        for (json& component : object["components"])
            if (component.value("type", "") == "LevelData") {
                json& existing = component["fields"];
                if (!existing.is_object()) existing = json::object();
                // Replaces the background lists and keeps the component's other fields. Only the
                // first LevelData found is filled.
                existing.update(fields);
                return true;
            }
    }
    objects.push_back({{"name", kMapLevelDataName},
                       {"components", json::array({{{"type", "LevelData"}, {"fields", fields}}})}});
    return true;
}
