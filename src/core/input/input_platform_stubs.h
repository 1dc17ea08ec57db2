#pragma once
// Components that keep their place in scenes but have nothing to do on this platform: the
// console's controller applet, the motion-control recentring, and the editor's record of the
// hero's position (filled only inside an authoring tool, which this game never runs in).
#include <memory>
#include <string>

#include "engine/math/vector.h"
#include "engine/object/component.h"

namespace engine {
class AudioClip;
}

class ControllerApplet : public engine::Component {
  public:
    std::shared_ptr<engine::AudioClip> openSound;
    int deviceNum = 0;
    std::string currentDeviceName;
    std::string newDeviceName;

    void Initilize() {}
    void CallControllerApplet() {}
};

class RecenterMotionControls : public engine::Component {
  public:
    void Start() override;
};

class PlayerLevelGhostData : public engine::Component {
  public:
    engine::Vector2 loc;
};
