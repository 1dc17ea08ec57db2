#pragma once
// The saws' trigger: every placed tool it touches is shredded, with debris of its kind (a
// spring, a wood platform, anything else), a sound, and a short sine shake that takes the place
// of the saws' own rumble while it runs.
#include <memory>

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AudioClip;
class GameObject;
class Transform;
}  // namespace engine

class AudioManager;
class GameCamera;
class RisingBuzzSaws;

class BuzzSawBreakPlatform : public engine::Component {
  public:
    engine::Ref<engine::GameObject> woodParticles, springParticles, blockParticles;
    std::shared_ptr<engine::AudioClip> destroyBlockSound;
    bool makeBreakParticles = true;
    engine::Ref<RisingBuzzSaws> risingBuzzSaws;
    engine::Ref<AudioManager> am;
    engine::Ref<GameCamera> cam;

    BuzzSawBreakPlatform() = default;
    BuzzSawBreakPlatform(const BuzzSawBreakPlatform&) = default;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void DestroyObject(engine::Transform* t);
};
