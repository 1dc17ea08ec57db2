#include "engine/scene/scene_manager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/tiled_level.h"

namespace engine {

SceneManager::SceneManager(World& world, SceneLoader& loader) : world_(world), loader_(loader) {
    // Objects made before any scene loads live in an unnamed start scene.
    active_.handle = nextHandle_++;
    active_.isLoaded = true;
    world_.SetActiveScene(active_.handle);
}

SceneManager& SceneManager::Current() { return Runtime::Current().scenes(); }

void SceneManager::SetBuildList(std::vector<std::string> names) { build_ = std::move(names); }

int SceneManager::BuildIndexOf(std::string_view name) const {
    auto it = std::find(build_.begin(), build_.end(), name);
    return it == build_.end() ? -1 : static_cast<int>(it - build_.begin());
}

std::string SceneManager::NameOfBuildIndex(int index) const {
    if (index < 0 || index >= sceneCountInBuildSettings()) return {};
    return build_[static_cast<size_t>(index)];
}

void SceneManager::AddLevel(const std::string& name, TiledMap map, std::string mapDir) {
    levels_[name] = AddedLevel{std::move(map), std::move(mapDir)};
}

bool SceneManager::SceneExists(std::string_view name) const {
    if (levels_.find(name) != levels_.end()) return true;
    return Resources::FileExists(SceneLoader::ScenePath(name)) || !TiledLevelForScene(name).empty();
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    op->name_ = std::string(name);
    op->buildIndex_ = BuildIndexOf(name);
    pending_.push_back(op);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    std::string name = NameOfBuildIndex(buildIndex);
    if (name.empty()) {
        auto op = std::make_shared<AsyncOperation>();
        op->failed_ = op->done_ = true;
        op->error_ = "no scene with build index " + std::to_string(buildIndex);
        Log::Error(op->error_);
        return op;
    }
    return LoadSceneAsync(name);
}

void SceneManager::LoadScene(std::string_view name) { LoadSceneAsync(name); }

bool SceneManager::LoadSceneNow(std::string_view name, std::string& error) {
    AsyncOperation op;
    op.name_ = std::string(name);
    op.buildIndex_ = BuildIndexOf(name);
    Stage(op);
    if (op.failed_) {
        error = op.error_;
        return false;
    }
    Activate(op);
    return true;
}

int SceneManager::AddSceneLoadedListener(std::function<void(const Scene&)> fn) {
    int id = nextListener_++;
    listeners_[id] = std::move(fn);
    return id;
}

void SceneManager::RemoveSceneLoadedListener(int id) { listeners_.erase(id); }

void SceneManager::Stage(AsyncOperation& op) {
    op.staged_ = true;
    op.handle_ = nextHandle_++;
    std::string error;
    // A scene is a JSON scene file, or else a Tiled level of that name under levels/.
    bool ok;
    std::string level;
    if (auto added = levels_.find(op.name_); added != levels_.end()) {
        nlohmann::json doc;
        const AddedLevel& l = added->second;
        ok = TiledMapToScene(l.map, l.mapDir, loader_, doc, error) &&
             loader_.LoadJson(doc, l.map.label, op.handle_, op.roots_, error);
    } else if (!Resources::FileExists(SceneLoader::ScenePath(op.name_)) &&
        !(level = TiledLevelForScene(op.name_)).empty()) {
        TiledMap map;
        ok = LoadTiledLevel(level, loader_, op.handle_, op.roots_, map, error);
    } else {
        ok = loader_.LoadFile(SceneLoader::ScenePath(op.name_), op.handle_, op.roots_, error);
    }
    if (!ok) {
        // The scene that is showing stays; the failed load reports done so nothing waits forever.
        op.failed_ = op.done_ = true;
        op.progress_ = 1;
        op.error_ = error;
        Log::Error(error);
        return;
    }
    op.progress_ = 0.9f;
}

void SceneManager::Activate(AsyncOperation& op) {
    int old = active_.handle;
    active_ = Scene{op.handle_, op.name_, op.buildIndex_, true};
    world_.SetActiveScene(active_.handle);
    world_.DestroyScene(old);
    world_.Wake(op.roots_);
    op.roots_.clear();
    op.progress_ = 1;
    op.done_ = true;
    auto listeners = listeners_;
    for (auto& [id, fn] : listeners) fn(active_);
}

void SceneManager::EndOfFrame() {
    // Work on a copy: listeners may ask for further loads, which start next frame.
    auto ops = pending_;
    for (auto& op : ops) {
        if (!op->staged_) Stage(*op);
        if (op->failed_) continue;
        if (op->allowSceneActivation && !op->done_) Activate(*op);
    }
    std::erase_if(pending_, [](const std::shared_ptr<AsyncOperation>& op) { return op->done_; });
}

}  // namespace engine
