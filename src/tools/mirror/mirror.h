#pragma once
// One mirror of a placed pair. The hero walking into either is drawn into it and shrinks away
// (travelTime), waits unseen (pauseTime), and grows out of the other (travelTime); he does not
// update and is invincible meanwhile. Then both mirrors crack; the crack clip calls Shatter,
// which breaks the mirror into shards and removes it. The entry mirror runs the trip.
#include <memory>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/time/routine.h"

namespace engine {
class Animator;
class AnimationClip;
class AudioClip;
}  // namespace engine

class AudioManager;
class Player;

class Mirror : public engine::Component {
  public:
    using Clip = std::shared_ptr<engine::AnimationClip>;
    using Sound = std::shared_ptr<engine::AudioClip>;

    engine::Ref<Mirror> linked;
    bool traveling = false;
    bool destination = false;
    bool going = false;
    float travelTime = 1.25f;
    float pauseTime = 0.5f;
    Clip mirrorShake, mirrorGlint, mirrorCrack;
    Sound mirrorUseSound, mirrorBreakSound;
    engine::Ref<engine::GameObject> shatter;
    bool pause = false;
    engine::Vector2 playerGravitateVelocity;
    float timer = 0;
    engine::Ref<engine::Animator> anim;
    engine::Ref<Player> player;
    engine::Ref<AudioManager> am;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& col) override;

    void StartTravel();
    void EnteringMirror();
    void ExitingMirror();
    void EndTravel();
    // Called by the crack clip's last frame.
    void Shatter();
    engine::Routine Die();

  private:
    void Play(const Clip& clip);
    void PlaySound(const Sound& clip, float volume);
    void SetHeroScale(float s);
    engine::Vector2 BelowLinked() const;
};
