#pragma once
// Plays one Tiled level directly (`fuzzle --level PATH` and the scripted-play tests): builds the
// map into the active scene, starts the hero on it, rebuilds it on a retry, ends the run when
// the hero leaves it as won, and records how the hero did for the run's report.
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/vector.h"
#include "engine/scene/runtime.h"
#include "engine/scene/tiled_map.h"

struct LevelSessionOptions {
    // Brings the game manager in from its template (the executable); tests leave it out.
    bool withGameManager = true;
    // Leaving the level as won ends the run.
    bool quitOnExit = true;
};

class LevelSession : public engine::System {
  public:
    LevelSession() = default;
    ~LevelSession() override;

    // Builds the level and starts the hero on it. False with `error` naming the file and the
    // fault; nothing of the level is left behind then.
    bool Start(const std::string& path, const LevelSessionOptions& options, std::string& error);
    // The same for a map already read (tests change a level before playing it). `mapDir` is
    // the map's folder under assets/.
    bool StartMap(engine::TiledMap map, const std::string& mapDir,
                  const LevelSessionOptions& options, std::string& error);

    const std::string& path() const { return path_; }
    bool won() const { return winFrame_ >= 0; }
    bool died() const { return deathFrame_ >= 0; }
    int winFrame() const { return winFrame_; }
    int deathFrame() const { return deathFrame_; }
    int retries() const { return retries_; }

    // The report fields: the hero's final state and position, won or died and in which
    // frame, and the coins.
    nlohmann::json Report() const;

    void BeginFrame() override;
    void EndFrame() override;

  private:
    bool Build(std::string& error);

    std::string path_;
    engine::TiledMap map_;
    std::string mapDir_;
    LevelSessionOptions options_;
    engine::Vector2 heroStart_;
    float facingStart_ = 1;
    // The scene flow's own retry and exit, handed back when the session ends.
    std::function<void(bool)> previousRetry_;
    std::function<void(bool, const std::string&, bool)> previousExit_;
    bool hooked_ = false;
    bool retryPending_ = false;
    int winFrame_ = -1;
    int deathFrame_ = -1;
    int retries_ = 0;
};

// What the executable calls for `--level PATH`: the current runtime's session starts the level.
bool LoadLevelFile(const std::string& path, std::string& error);
// The hero's part of the run's report (empty when no level was played).
nlohmann::json HeroReport();
