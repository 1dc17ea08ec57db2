#pragma once
// A looping sound that starts after an initial pause of game time and runs until the next scene
// load silences it.
#include <memory>

#include "engine/object/component.h"
#include "engine/time/routine.h"

namespace engine {
class AudioClip;
}

class LoopingSound : public engine::Component {
  public:
    std::shared_ptr<engine::AudioClip> sound;
    float vol = 1;
    float pitch = 1;
    float initialPause = 0;

    void Start() override;

  private:
    engine::Routine StartAfterPause();
};
