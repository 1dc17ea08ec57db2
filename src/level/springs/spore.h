#pragma once
// A floating spore: asleep until the hero comes within `activateRange` along x, then it drifts
// left, sinks under a little gravity and puffs itself up again every 4 to 6 seconds. The hero
// touching it is held and bounced away by the clip's events, or, for an exploding spore, hops
// off while it swells and dies in the burst if he is still within 1.5 units. A horn blast makes
// a spore puff, or an exploding one burst harmlessly.
#include <memory>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Animator;
class AnimationClip;
class AudioClip;
class SpriteRenderer;
}  // namespace engine

class GameManager;
class Player;

class Spore : public engine::Component {
  public:
    using Clip = std::shared_ptr<engine::AnimationClip>;
    using Sound = std::shared_ptr<engine::AudioClip>;

    Clip idleAnim, floatAnim, collideAnim;
    bool explodeSpore = false;
    Sound floatSound, collideSound;
    float xSpeed = -0.5f;
    float minY = -2.5f;
    float maxY = 2.5f;
    float floatTimer = 4;
    float floatTime = 5;
    std::vector<engine::Ref<engine::GameObject>> explodeParticles;
    bool activated = false;
    float activateRange = 8;
    engine::Vector2 velocity;
    float gravityMultiplier = 0.03f;
    float floatStrength = 2;
    float addedXBounce = 0;
    float randomness = 0;
    float gravity = 0;
    bool popping = false;
    float triggeredTimer = 0;
    bool playerFrozen = false;
    engine::Ref<Player> player;
    engine::Ref<GameManager> gm;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::SpriteRenderer> sr;
    bool noDamageExplode = false;

    Spore() = default;
    Spore(const Spore&) = default;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& col) override;

    // Called by the horn blast.
    void ForceFloat();
    void HornSporeExplode();
    // Frame events of the clips.
    void Explode();
    void FloatVelocity();
    void FreezePlayer();
    void BouncePlayer();

    void TouchExplodingSpore(bool platerTouch);
    float RandomVal() const;

  private:
    void RestartFloatTimer();
    bool Playing(const Clip& clip) const;
    void Play(const Clip& clip);
    void PlaySound(const Sound& clip);
    static bool Untouchable(const Player& hero);
};
