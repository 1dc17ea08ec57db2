#pragma once
// A loudspeaker standing in a level: it blows its blast every `time` seconds by itself, but only
// at the end of an interval in which it was in view (or always, with `alwaysActive`).
#include <memory>

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Animator;
class AnimationClip;
class AudioClip;
class SpriteRenderer;
}  // namespace engine

class GameManager;

class Speeker : public engine::Component {
  public:
    engine::Ref<engine::GameObject> hornBlast;
    std::shared_ptr<engine::AnimationClip> speekerSoundAnimation;
    std::shared_ptr<engine::AudioClip> hornSound;
    float time = 0.5f;
    float timer = 1;
    int hornSlot = 4;
    bool active = false;
    engine::Ref<GameManager> gm;
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Ref<engine::Animator> anim;
    bool alwaysActive = false;

    Speeker() = default;
    Speeker(const Speeker&) = default;

    void Start() override;
    void Update() override;

    // In view: the sprite's box at the speaker, grown by `addedBuffer`, meets the camera's view.
    bool Activate(float addedBuffer);
};
