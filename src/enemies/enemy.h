#pragma once
// The base of every enemy and boss: a ray-cast mover with a string `state` that wakes when it
// comes into view or range, falls under the hero's gravity, runs its kind's `States` and moves
// by its velocity. It can be frozen into a breakable block, stunned, and killed four ways, each
// followed by a timed removal; the walking kinds use its probes for walls, gaps and surfaces.
// The hero decides stomp, smash, slide kill or death from its flags (HeroEnemy).
#include <memory>
#include <string>
#include <vector>

#include "core/links/hero_links.h"
#include "core/links/scene_objects.h"
#include "engine/math/vector.h"
#include "engine/object/layers.h"
#include "engine/object/object.h"
#include "engine/object/scratch.h"
#include "engine/time/routine.h"
#include "player/movement/controller_2d.h"

namespace engine {
class Animator;
class AnimationClip;
class AudioClip;
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

class AudioManager;
class GameManager;
class Player;

class Enemy : public Controller2D, public HeroEnemy, public SwayedBody {
  public:
    // A sine sway moves the enemy through its collision mover, so walls stop it.
    void SwayMove(engine::Vector2 amount) override { Move(amount, false); }

    using Clip = std::shared_ptr<engine::AnimationClip>;
    using Sound = std::shared_ptr<engine::AudioClip>;

    bool useGravity = true;
    bool collideWithEnemies = true;
    bool hurtsPlayer = true;
    engine::Vector2 velocity;
    float facing = -1;
    std::string state = "normal";
    Clip defaultClip, squishClip, frozenClip;
    bool freezeWithWater = false;
    engine::Ref<engine::GameObject> freezeParticle;
    Sound freezeSound;
    float frozenTimer = 0;
    bool frozenTimerStarted = false;
    float freezeTime = 3.5f;
    float shakeDir = 1;
    bool squishable = true;
    bool snapFrozenSize = true;
    bool doesNotHurtPlayer = false;
    engine::Vector2 squishParticleOffset;
    bool squishTriggeredOnTouch = false;
    engine::Bounds preFrozenBrounds;
    std::string originalLayer;
    Sound squishSound;
    engine::LayerMask enemyLayer;
    bool activeImmediatly = false;
    engine::Vector2 activateRange;
    engine::Vector2 activateOffset;
    bool rangeIsGlobalBounds = false;
    bool activated = false;
    bool activateDebug = false;
    Sound activateSound;
    engine::Ref<engine::GameObject> smashedIntoParticle;
    engine::Ref<engine::GameObject> hitParticle;
    float stunTimer = 0;
    float stunShake = 2;
    engine::Ref<engine::GameObject> finalDeathParticle;
    float shrinkColliderBy = 0.7f;
    float gravity = 0;
    bool dead = false;
    bool frozen = false;
    engine::Ref<Player> player;
    engine::Ref<GameManager> gm;
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::BoxCollider2D> enemyTrigger;
    engine::Ref<AudioManager> am;
    float addedActivationBounds = 0;
    float addedJumpOnVelocity = 0;
    float addedJumpOnXVelocity = 0;

    Enemy() = default;
    Enemy(const Enemy&) = default;

    // Set-up when the object first becomes active, then the per-frame driver.
    void Start() override;
    void Update() override;

    // The kind's overridable operations.
    virtual void Frozen();
    virtual void MoveEnemy();
    virtual void Spring(engine::Component* springRef) { (void)springRef; }
    virtual void States() {}
    virtual void GostLight(engine::Transform* light) { (void)light; }
    virtual void Gravity();
    virtual void Freeze(bool water);
    virtual void Unfreze();
    void SlopeSlideDeath() override;
    void Squish(engine::Transform* t) override;
    virtual void KillEnemy();

    void SmashInto(float hitstop) override;
    void Stun();

    bool CheckRangeActivation(float addedBuffer);
    bool OnScreen(float buffer);

    // Probes.
    bool CheckObsticleForwardSimple();
    bool CheckObsticleForward();
    bool CheckForEdge(float extendedDistCheck);
    float DistanceToSuraceInDir(engine::Vector2 dir, float addedLenght);

    // Facing.
    void FaceDirection(float dir);
    void FlipFacing();
    void FacePlayer();
    void FaceMovementDir();
    void FaceDirectionFlipScale(float dir);

    void PlayAnim(const Clip& clip, bool forceReset = false);
    void PlaySoundDelay(Sound sound, float delay);
    engine::Bounds GetPreFrozenBounds() const { return preFrozenBrounds; }
    void CreateShrunkenHitbox();

    // What the hero reads.
    bool HurtsPlayer() const override { return hurtsPlayer; }
    bool Squishable() const override { return squishable; }
    bool DoesNotHurtPlayer() const override { return doesNotHurtPlayer; }
    bool SquishTriggeredOnTouch() const override { return squishTriggeredOnTouch; }
    float AddedJumpOnVelocity() const override { return addedJumpOnVelocity; }
    float AddedJumpOnXVelocity() const override { return addedJumpOnXVelocity; }
    engine::Vector2 SquishParticleOffset() const override { return squishParticleOffset; }
    float Facing() const override { return facing; }

  protected:
    void PlaySound(const Sound& clip, float pitch = 1);
    engine::GameObject* Spawn(const engine::Ref<engine::GameObject>& tmpl, engine::Vector2 at);
    // Removal after a death: waits addedTime + 0.5 s, shows the final effect, destroys the object.
    void RemoveAfterDeath(float addedTime);
    void EnableBody(bool on);

  private:
    // The sprite's box placed at the object, grown by `grow` on each axis in total.
    engine::Bounds SpriteBox(float grow) const;
    // Ray hits against the enemy layers, nearest first, that carry an Enemy other than this one;
    // the first that collides with enemies is turned around.
    bool TurnEnemyAhead(engine::Vector2 corner);
    engine::Vector2 LeadingCorner() const;

    engine::Routine RemovalRoutine(float addedTime);
    engine::Routine SmashRoutine(float hitstop);
    engine::Routine SoundDelayRoutine(Sound sound, float delay);

    // Whether the last local range test was in range (the activation sound plays on entering).
    bool wasInLocalRange_ = false;
    engine::Scratch<std::vector<engine::RaycastHit2D>> hits_;
};
