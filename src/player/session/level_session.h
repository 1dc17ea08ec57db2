#pragma once
// Plays one Tiled level directly (`fuzzle --level PATH` and the scripted-play tests): the map
// becomes a scene named after its file, entered as the game enters a level, so its LevelData
// starts the hero and a death retries through the game manager's RetryLevel. The session ends
// the run when the hero leaves the level as won, and records how he did for the run's report.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/vector.h"
#include "engine/scene/runtime.h"
#include "engine/scene/tiled_map.h"

struct LevelSessionOptions {
    // Brings the game manager in from its template (the executable); tests of the hero alone
    // leave it out, and the session then reloads the level itself on a retry.
    bool withGameManager = true;
    // Leaving the level as won ends the run.
    bool quitOnExit = true;
};

class LevelSession : public engine::System {
  public:
    LevelSession() = default;
    ~LevelSession() override;

    // Loads the level as a scene and starts the hero on it. False with `error` naming the file
    // and the fault.
    bool Start(const std::string& path, const LevelSessionOptions& options, std::string& error);
    // The same for a map already read (tests change a level before playing it). `mapDir` is
    // the map's folder under assets/.
    bool StartMap(engine::TiledMap map, const std::string& mapDir,
                  const LevelSessionOptions& options, std::string& error);

    const std::string& path() const { return path_; }
    // The scene the level is loaded as: the map's file name without its extension.
    const std::string& sceneName() const { return sceneName_; }
    bool won() const { return winFrame_ >= 0; }
    bool died() const { return deathFrame_ >= 0; }
    int winFrame() const { return winFrame_; }
    int deathFrame() const { return deathFrame_; }
    int retries() const { return retries_; }
    // The scenes loaded during the run, in order (a boss fight follows its encounter level into
    // the boss scene and on to the defeat cutscene, whose load counts as the win).
    const std::vector<std::string>& scenesLoaded() const { return scenesLoaded_; }

    // The report fields: the hero's final state and position, won or died and in which
    // frame, and the coins.
    nlohmann::json Report() const;

    void BeginFrame() override;
    void EndFrame() override;

  private:
    // The hero's start without a LevelData in the level (types of the hero alone).
    void StartHeroWithoutLevelData();
    void SceneLoaded(const engine::Scene& scene);
    // Remembers the defeat cutscenes that the bosses of the scene just loaded would load.
    void NoteBossDefeatScenes();

    std::string path_;
    std::string sceneName_;
    LevelSessionOptions options_;
    engine::Vector2 heroStart_;
    float facingStart_ = 1;
    int loadedListener_ = 0;
    int loads_ = 0;
    // The scene flow's own retry and exit, handed back when the session ends.
    std::function<void(bool)> previousRetry_;
    std::function<void(bool, const std::string&, bool)> previousExit_;
    bool hooked_ = false;
    bool retryPending_ = false;
    int winFrame_ = -1;
    int deathFrame_ = -1;
    int retries_ = 0;
    std::vector<std::string> scenesLoaded_;
    std::set<std::string, std::less<>> defeatScenes_;
    std::string wonByLoading_;
};

// What the executable calls for `--level PATH`: the current runtime's session starts the level.
bool LoadLevelFile(const std::string& path, std::string& error);
// The hero's part of the run's report (empty when no level was played).
nlohmann::json HeroReport();
