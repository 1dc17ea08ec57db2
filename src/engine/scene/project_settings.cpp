/*
 * Turns the text of project.json into the lists of a ProjectSettings, stopping at the first fault.
 * Load fills the plain name lists before the layer pairs, because the pairs are checked against
 * the layers just read. A missing key leaves its list empty and is no fault. Current holds one
 * shared instance, which the runtime loads as it starts.
 */
#include "engine/scene/project_settings.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/resources/resources.h"

namespace engine {

namespace {
bool ReadList(const nlohmann::json& doc, const char* key, std::vector<std::string>& out, std::string& error) {
    // Cleared first, so a reload drops old names. After a fault the names before it remain: ["a",
    // 3] fails with "a" stored.
    out.clear();
    if (!doc.contains(key)) return true;
    const auto& list = doc[key];
    if (!list.is_array()) {
        error = std::string("project.json: \"") + key + "\" must be a list of names";
        return false;
    }
    for (const auto& v : list) {
        if (!v.is_string()) {
            error = std::string("project.json: \"") + key + "\" must be a list of names";
            return false;
        }
        out.push_back(v.get<std::string>());
    }
    return true;
}
bool ReadLayerPairs(const nlohmann::json& doc, const std::vector<std::string>& layers,
                    std::vector<std::pair<std::string, std::string>>& out, std::string& error) {
    out.clear();
    const char* key = "ignoredLayerCollisions";
    if (!doc.contains(key)) return true;
    const auto& list = doc[key];
    // Returns false so that a failed check can set the message and leave in one statement.
    auto bad = [&](const std::string& why) {
        error = std::string("project.json: \"") + key + "\" " + why;
        return false;
    };
    if (!list.is_array()) return bad("must be a list of [layer, layer] pairs");
    for (const auto& pair : list) {
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string())
            return bad("must be a list of [layer, layer] pairs");
        for (const auto& name : pair)
            if (name.get<std::string>().empty() ||
                std::find(layers.begin(), layers.end(), name.get<std::string>()) == layers.end())
                return bad("names the unknown layer \"" + name.get<std::string>() + "\"");
        out.emplace_back(pair[0].get<std::string>(), pair[1].get<std::string>());
    }
    return true;
}
}  // namespace

ProjectSettings& ProjectSettings::Current() {
    static ProjectSettings s;
    return s;
}

bool ProjectSettings::Load(std::string& error) {
    std::string text;
    if (!Resources::ReadText("project.json", text, error)) {
        error = "project.json: " + error;
        return false;
    }
    // With exceptions off, broken JSON comes back as a discarded value instead of a throw.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "project.json: not a valid JSON object";
        return false;
    }
    // The && chain stops at the first fault; lists after it keep whatever an earlier load left in
    // them.
    return ReadList(doc, "scenes", scenes, error) && ReadList(doc, "layers", layers, error) &&
           ReadList(doc, "tags", tags, error) && ReadList(doc, "sortingLayers", sortingLayers, error) &&
           ReadLayerPairs(doc, layers, ignoredLayerCollisions, error);
}

}  // namespace engine
