#pragma once
// Builds objects from scene and template files (JSON under assets/). A file that is not valid
// JSON, names an unknown class or field, has a value of the wrong type or a dangling reference
// is rejected whole with one error naming the file, the object and the field.
//
//   { "objects": [ { "id": 1, "name": "Hero", "layer": "Player", "position": [0, 2, 0],
//                    "components": [ { "type": "Player", "fields": { "speed": 3 } } ],
//                    "children": [ ... ] },
//                  { "template": "Prefabs/Cursor", "name": "Cursor",
//                    "overrides": { "GameCursor": { "speed": 2 } } } ] }
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/object/object.h"

namespace engine {

class GameObject;
class World;

class SceneLoader {
public:
    // Objects nested deeper than this are refused (the walks over an object tree recurse).
    static constexpr int kMaxDepth = 256;

    explicit SceneLoader(World& world) : world_(world) {}
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;

    // Builds the file's objects dormant (no hooks yet) in `scene`; World::Wake starts them.
    // On error nothing is left behind and `error` is one line.
    bool LoadFile(const std::string& resourcePath, int scene, std::vector<GameObject*>& roots,
                  std::string& error);
    bool LoadText(std::string_view text, const std::string& fileLabel, int scene,
                  std::vector<GameObject*>& roots, std::string& error);
    bool LoadJson(const nlohmann::json& doc, const std::string& fileLabel, int scene,
                  std::vector<GameObject*>& roots, std::string& error);

    // The root of the template at `path` ("Prefabs/Pause_Menu" -> assets/Prefabs/Pause_Menu.json),
    // loaded once as an inactive graph. Null with `error` set when it can't be loaded.
    GameObject* Template(const std::string& path, std::string& error);
    bool HasTemplateFile(const std::string& path) const;
    void ClearTemplates();

    static std::string ScenePath(std::string_view sceneName);
    static std::string TemplatePath(std::string_view templatePath);

private:
    World& world_;
    std::map<std::string, Ref<GameObject>, std::less<>> templates_;
    std::vector<std::string> loadingTemplates_;  // to refuse a template that contains itself
};

}  // namespace engine
