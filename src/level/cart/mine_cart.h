#pragma once
// A ride-on mine cart. It sleeps until the hero comes within activateRange, takes him when he
// drops into it from above, and rolls along whatever its rideLayers offer (level ground, drawn
// track) by one downward ray a frame, speeding up to maxSpeed while it carries him. It shows
// one of nine tilt pictures per state (riding or empty) in 22.5-degree bands, flies off track
// ends and crests, stomps enemies it falls onto, and crashes, killing the hero, into walls and,
// on a track, ceilings. While he rides the hero is drawn as part of the cart and the cart's hit
// box stands in for his body.
#include <memory>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/layers.h"
#include "engine/object/object.h"
#include "engine/object/scratch.h"
#include "engine/physics/raycast_hit_2d.h"
#include "engine/time/routine.h"

namespace engine {
class Animator;
class AnimationClip;
class AudioClip;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

class GameManager;
class MineCartPlayerHitbox;
class Player;

class MineCart : public engine::Component {
  public:
    using Clip = std::shared_ptr<engine::AnimationClip>;
    using Sound = std::shared_ptr<engine::AudioClip>;

    engine::LayerMask rideLayers;
    engine::LayerMask collisionLayer;
    engine::LayerMask enemyLayer;
    Clip emptyFlat, invisiblePlayerRiding, rideFlat, rideJump;
    Clip rideAngleA, rideAngleB, rideAngleC, rideAngleD;
    Clip rideDownAngleA, rideDownAngleB, rideDownAngleC, rideDownAngleD;
    Clip emptyAngleA, emptyAngleB, emptyAngleC, emptyAngleD;
    Clip emptyAngleDownA, emptyAngleDownB, emptyAngleDownC, emptyAngleDownD;
    bool preferHighTrack = false;
    Sound jumpSound, landSound, trackSound;
    int trackSlot = 5;
    bool playingTrackSound = false;
    engine::Ref<engine::ParticleSystem> sparksParticles;
    bool sparksPlaying = false;
    engine::Ref<engine::GameObject> hitParticke;
    engine::Vector2 rideOffset{-0.02f, 0.5f};
    bool playerRiding = false;
    float maxSpeed = 5;
    float minSpeed = 1.5f;
    float acceloration = 2;
    float deacceloration = 5;
    float xSpeed = 0;
    engine::Ref<engine::GameObject> currentTrack;
    engine::Vector2 velocity;
    engine::Vector2 lastMoveAmount;
    float trackAngle = 0;
    bool bounceBack = false;
    bool dontStopMoving = false;
    float gravity = 0;
    bool onTrack = false;
    float lookAhead = 4;
    bool startRollingImmediatly = false;
    float slowRollSpeed = 1;
    float activateRange = 6;
    bool activated = false;
    bool justHit = false;
    float justHitTimer = 0;
    engine::Ref<MineCartPlayerHitbox> cartPlayerHitbox;
    engine::Vector2 defaultCamOffset;
    engine::Ref<GameManager> gm;
    engine::Ref<Player> player;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::SpriteRenderer> sr;
    float hitOffCart = 1;
    bool hurtPaused = false;

    MineCart() = default;
    MineCart(const MineCart&) = default;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& col) override;
    void OnTriggerStay2D(engine::Collider2D& col) override;

    void CartXVelocity();
    void MoveCart();
    void Jump(engine::Vector2& m, float jumpY);
    void CollisionHorizontal(engine::Vector2& m);
    void CollisionVertical(engine::Vector2& m);
    void JumpOnEnemies(engine::Vector2& m);
    void StartRiding();
    void EndRiding();
    void AnimateCart();

    // The clip of the tilt band `angle` falls in (riding or empty); null where the picture stays.
    const Clip* BandClip(float angle, bool riding) const;

  private:
    engine::Scratch<std::vector<engine::RaycastHit2D>> hits_;

    void TakeHero(engine::Collider2D& col);
    void SoundAndSparks();
    void Crash(float wait, engine::Vector2 at);
    engine::Routine CrashWait(float wait);
    void PlayClip(const Clip& clip);
    void PlaySound(const Sound& clip, float volume, float pitchVarriance);
    void SetRigOffsetX(float x);
    void ToggleSprite();
};
