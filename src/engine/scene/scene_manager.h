#pragma once
// Scenes by name or build index, loaded in place of the active one. Loads are asynchronous: a
// load is staged at the end of the frame it was asked in (progress 0.9) and activated at an end
// of frame once allowed. A held load never blocks a later one.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/tiled_map.h"

namespace engine {

class GameObject;
class World;
class SceneLoader;

struct Scene {
    int handle = 0;
    std::string name;
    int buildIndex = -1;
    bool isLoaded = false;
    bool IsValid() const { return handle > 0; }
};

class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool failed() const { return failed_; }
    const std::string& error() const { return error_; }
    const std::string& sceneName() const { return name_; }
    // While false, a staged load waits at progress 0.9.
    bool allowSceneActivation = true;
    int priority = 0;

private:
    friend class SceneManager;
    std::string name_;
    int buildIndex_ = -1;
    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
    bool staged_ = false;
    int handle_ = 0;
    std::vector<GameObject*> roots_;
    std::string error_;
};

class SceneManager {
public:
    SceneManager(World& world, SceneLoader& loader);
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    static SceneManager& Current();

    // Scene names in build order (assets/project.json "scenes").
    void SetBuildList(std::vector<std::string> names);
    int sceneCountInBuildSettings() const { return static_cast<int>(build_.size()); }
    int BuildIndexOf(std::string_view name) const;
    std::string NameOfBuildIndex(int index) const;
    bool SceneExists(std::string_view name) const;
    // A Tiled level that stands for scene `name`, wherever its file lies (`fuzzle --level PATH`,
    // and tests that change a map before playing it); it is loaded, and reloaded on a retry,
    // like any scene. `mapDir` is the map's folder under assets/ ("" outside).
    void AddLevel(const std::string& name, TiledMap map, std::string mapDir);

    Scene GetActiveScene() const { return active_; }

    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    // Like an async load that is allowed at once: done at the end of this frame.
    void LoadScene(std::string_view name);
    // Loads and activates right now (start-up and tests). False with `error` on a bad scene.
    bool LoadSceneNow(std::string_view name, std::string& error);

    int AddSceneLoadedListener(std::function<void(const Scene&)> fn);
    void RemoveSceneLoadedListener(int id);

    // End of frame: stage new loads, activate allowed ones, tell the listeners.
    void EndOfFrame();
    bool HasPendingLoads() const { return !pending_.empty(); }

private:
    void Stage(AsyncOperation& op);
    void Activate(AsyncOperation& op);

    World& world_;
    SceneLoader& loader_;
    std::vector<std::string> build_;
    struct AddedLevel {
        TiledMap map;
        std::string mapDir;
    };
    std::map<std::string, AddedLevel, std::less<>> levels_;
    Scene active_;
    int nextHandle_ = 1;
    std::vector<std::shared_ptr<AsyncOperation>> pending_;
    std::map<int, std::function<void(const Scene&)>> listeners_;
    int nextListener_ = 1;
};

}  // namespace engine
