#include "engine/scene/scene_manager.h"

#include <algorithm>
#include <limits>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_build.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/tiled_level.h"

namespace engine {

// A load is staged a slice at each end of frame, from the frame it was asked in: its file is read
// and parsed, and then a share of its objects is made each frame, until it is built (progress
// 0.9). The slices are counted in objects and the assets they load, not in time, so a replayed
// run stages in the same frames.
namespace {

// Objects and component field lists staged at one end of frame, shared by the loads under way.
constexpr int kStageWorkPerFrame = 20;
// Bytes of scene text parsed for one share of that work.
constexpr size_t kFileBytesPerWork = 1500;

// The build under way of each load that has begun and is not yet built.
struct Staging {
    const SceneManager* manager;
    std::unique_ptr<SceneBuild> build;
};
std::map<const AsyncOperation*, Staging>& Stagings() {
    static std::map<const AsyncOperation*, Staging> stagings;
    return stagings;
}

// What is left to stage at this end of frame.
int gStageWork = 0;

}  // namespace

void ForgetSceneBuilds(const SceneManager& manager) {
    std::erase_if(Stagings(), [&](const auto& entry) { return entry.second.manager == &manager; });
}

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
    const int frameWork = gStageWork;
    while (!op.staged_) {
        gStageWork = std::numeric_limits<int>::max();
        Stage(op);
    }
    gStageWork = frameWork;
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
    if (op.staged_ || gStageWork <= 0) return;
    // By value: the message may belong to the build that the erase below destroys.
    auto fail = [&](std::string error) {
        // The scene that is showing stays; the failed load reports done so nothing waits forever.
        Stagings().erase(&op);
        op.staged_ = true;
        op.failed_ = op.done_ = true;
        op.progress_ = 1;
        op.error_ = error;
        Log::Error(error);
    };
    auto it = Stagings().find(&op);
    if (it == Stagings().end()) {
        // First the file is read (a JSON scene, or else a Tiled level of that name under levels/).
        op.handle_ = nextHandle_++;
        std::string error;
        nlohmann::json doc;
        std::string label;
        bool ok;
        std::string level;
        size_t fileLength = 0;  // of a scene file; a map's conversion counts by its objects
        if (auto added = levels_.find(op.name_); added != levels_.end()) {
            const AddedLevel& l = added->second;
            ok = TiledMapToScene(l.map, l.mapDir, loader_, doc, error);
            label = l.map.label;
        } else if (!Resources::FileExists(SceneLoader::ScenePath(op.name_)) &&
                   !(level = TiledLevelForScene(op.name_)).empty()) {
            TiledMap map;
            std::string mapDir;
            ok = ReadTiledMap(level, map, mapDir, error) &&
                 TiledMapToScene(map, mapDir, loader_, doc, error);
            label = map.label;
        } else {
            label = SceneLoader::ScenePath(op.name_);
            std::string text, err;
            ok = Resources::ReadText(label, text, err);
            if (!ok) error = label + ": " + err;
            ok = ok && ParseSceneText(text, label, doc, error);
            fileLength = text.size();
        }
        if (!ok) return fail(error);
        // Reading the file is a share of its own, by its length (a map's by its objects); a small
        // scene still loads in the frame it was asked in.
        if (fileLength == 0 && doc.is_object() && doc.contains("objects") && doc["objects"].is_array())
            fileLength = doc["objects"].size() * kFileBytesPerWork / 8;
        gStageWork -= 1 + static_cast<int>(std::min<size_t>(fileLength, 1 << 20) / kFileBytesPerWork);
        it = Stagings()
                 .emplace(&op, Staging{this, BeginSceneBuild(world_, loader_, std::move(doc),
                                                             std::move(label), op.handle_)})
                 .first;
    }
    SceneBuild& build = *it->second.build;
    build.Step(gStageWork);
    if (!build.done()) {
        op.progress_ = 0.9f * build.progress();
        return;
    }
    if (!build.ok()) return fail(build.error());
    op.roots_ = build.TakeRoots();
    Stagings().erase(it);
    op.staged_ = true;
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
    // Loads that may activate are staged before held ones: a transition waits for its load,
    // while a preload has the scene that asked for it to hide behind.
    std::stable_partition(ops.begin(), ops.end(), [](const std::shared_ptr<AsyncOperation>& op) {
        return op->allowSceneActivation;
    });
    gStageWork = kStageWorkPerFrame;
    for (auto& op : ops) {
        if (!op->staged_) Stage(*op);
        if (!op->staged_ || op->failed_) continue;
        if (op->allowSceneActivation && !op->done_) Activate(*op);
    }
    std::erase_if(pending_, [](const std::shared_ptr<AsyncOperation>& op) { return op->done_; });
}

}  // namespace engine
