#pragma once
// A sprite animation: frames shown at `frameRate` frames per second, once or looping, with
// events that call a named operation on the animated object when playback passes their frame.
// Clip files are JSON (see docs/assets.md):
//
//   { "name": "walk", "sheet": "sprites/hero", "frameRate": 10, "loop": true,
//     "frames": ["walk 0", "walk 1", "walk 2"],
//     "events": [ { "frame": 2, "operation": "Footstep", "int": 1 } ] }
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/type_registry.h"

namespace engine {

class Sprite;

struct AnimationEvent {
    float time = 0;  // seconds from the clip's start
    std::string operation;
    OpArg argument;  // none, int, float or string
};

class AnimationClip {
  public:
    std::string name;
    std::vector<std::shared_ptr<Sprite>> frames;
    float frameRate = 12;
    bool loop = true;
    std::vector<AnimationEvent> events;  // sorted by time

    // Seconds the clip lasts: frames / frameRate.
    float length() const;
    // The frame shown at `time` (clamped to the clip).
    int FrameAt(double time) const;
    // A clip that could not be read: it has no frames and never counts as playing.
    bool empty() const { return frames.empty(); }

    // Reads a clip file's text; `path` names it in errors and gives the default name.
    static std::shared_ptr<AnimationClip> Parse(std::string_view json, const std::string& path,
                                                std::string& error);
    void SortEvents();
};

}  // namespace engine
