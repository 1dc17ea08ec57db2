#pragma once
// A scene file's objects built a slice at a time, so a big scene can be made over several
// frames instead of in one. The result and the faults are those of SceneLoader::LoadJson; a
// build dropped before it finished (or one that failed) leaves nothing behind.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class GameObject;
class SceneLoader;
class SceneManager;
class World;

class SceneBuild {
public:
    ~SceneBuild();
    SceneBuild(const SceneBuild&) = delete;
    SceneBuild& operator=(const SceneBuild&) = delete;

    // Builds about `work` more objects or component field lists and takes what it built off
    // `work` (a root object's children are made with it, so it may go below 0); true once
    // finished, well or not.
    bool Step(int& work);
    bool done() const { return done_; }
    bool ok() const { return done_ && error_.empty(); }
    const std::string& error() const { return error_; }
    // 0 at the start, 1 when done.
    float progress() const;
    // The built roots, once; the build then owns nothing.
    std::vector<GameObject*> TakeRoots();

    struct State;
    explicit SceneBuild(std::unique_ptr<State> state);

private:
    std::unique_ptr<State> state_;
    bool done_ = false;
    std::string error_;
};

// The build of `doc` (a scene document, owned by the build) into dormant objects of `scene`.
std::unique_ptr<SceneBuild> BeginSceneBuild(World& world, SceneLoader& loader, nlohmann::json doc,
                                            std::string fileLabel, int scene);

// Scene text to a document; false with `error` (file label and line) when it is no JSON or is
// nested too deep.
bool ParseSceneText(std::string_view text, const std::string& fileLabel, nlohmann::json& doc,
                    std::string& error);

// Drops the builds of the manager's unfinished loads (its runtime is ending and has destroyed
// their objects with everything else).
void ForgetSceneBuilds(const SceneManager& manager);

}  // namespace engine
