#pragma once
// The wall time of each frame of a run, kept as the slowest frame of the whole run and of each
// stay in a scene, for `--report`. Frames are numbered from 0, as input scripts count them; a
// frame belongs to the scene that was active when it began, so the frame that activates the
// next scene counts towards the one it leaves.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace app {

class FrameTimes {
  public:
    void Add(int frame, const std::string& scene, double ms);
    // {"slowestFrame": N, "slowestFrameMs": x, "sceneFrames": [{"scene", "firstFrame",
    // "frames", "slowestFrame", "slowestFrameMs"}, ...]}; empty when no frame ran.
    nlohmann::json Report() const;

  private:
    struct Stay {
        std::string scene;
        int firstFrame = 0;
        int frames = 0;
        int slowestFrame = 0;
        double slowestMs = -1;
    };
    std::vector<Stay> stays_;
};

}  // namespace app
