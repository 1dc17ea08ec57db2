#pragma once
// The one looping tick shared by every turning plank near the camera: a plank asks for it in the
// frames it turns, and after a frame in which none asked the loop stops.
#include <memory>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AudioClip;
}

class AudioManager;

class MovingBlockTickSound : public engine::Component {
  public:
    static inline engine::Ref<MovingBlockTickSound> Instance;

    std::shared_ptr<engine::AudioClip> sound;
    int slot = 5;
    float sizeBuffer = 4;
    bool soundOn = false;
    engine::Ref<AudioManager> am;
    bool foundOne = false;

    MovingBlockTickSound() = default;
    MovingBlockTickSound(const MovingBlockTickSound&) = default;

    // Becomes the level's one instance; a second one destroys itself.
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void PlaySound(engine::Vector2 position);
    // Within sizeBuffer / 2 + 4 units of the main camera along x.
    bool InRange(engine::Vector2 position) const;
};
