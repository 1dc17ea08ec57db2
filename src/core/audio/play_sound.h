#pragma once
// One sound placed in a scene: played once after a delay, or looped; optionally stopped while
// the game is paused and started again after it.
#include <memory>

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AudioClip;
}
class AudioManager;
class GameManager;

class PlaySound : public engine::Component {
  public:
    std::shared_ptr<engine::AudioClip> sound;
    float delay = 0;
    bool useUnscaledTime = false;
    float vol = 1;
    float pitch = 1;
    float pitchVariance = 0;
    bool loop = false;
    bool pauseSoundWhenGamePaused = false;
    // The channel of the last play.
    int slot = 0;
    bool playing = false;
    float timer = 0;
    engine::Ref<AudioManager> am;
    engine::Ref<GameManager> gm;

    void Start() override;
    void Update() override;
    void OnDisable() override;
};
