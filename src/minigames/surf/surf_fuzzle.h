/*
 * Holds the rider's state and tuning for a single active instance. The flags jumping and wipingOut
 * select the phase, and with neither set the rider is riding. Other objects steer it through
 * HitJump, Wipeout, AddSpeed and Reset, and test contact with DetectHit; the per-frame methods
 * then carry out the movement.
 */
#pragma once
// The surf game's rider: each tap lifts it, the wave pulls it down; leaving the wave at its top
// or bottom, or meeting an obstacle, is a wipeout; ramps launch it into a jump.
#include <memory>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AnimationClip;
class Animator;
class AudioClip;
class GameObject;
class SpriteRenderer;
}  // namespace engine

class GameManager;
class InputManager;
class PlayerInputs;
class SurfGameManager;

class SurfFuzzle : public engine::Component {
  public:
    using Clip = std::shared_ptr<engine::AnimationClip>;
    static inline engine::Ref<SurfFuzzle> Instance;

    PlayerInputs* playerInputs = nullptr;  // owned by the input manager, which outlives scenes
    engine::Vector2 sortPoint{0, -0.5f};
    float hitRadius = 0.45f;
    engine::Vector2 hitOffset{0, -0.1f};
    // Vertical speed, positive upward. It also drives the fall of a wipeout and chooses the pose,
    // but a jump moves by jumpVelocity instead.
    float speed = 0.1f;
    // Recomputed from downPullMax during play, so a value set here does not last.
    float downPull = 0;
    // Both limits are multiplied by the game manager's controlLooseness.
    float maxYSpeed = 3;
    float minYSpeed = -3;
    float downPullMax = 4;
    float tapSpeed = 80;
    float initalDriftoff = 2;
    // Starting at -1 gives one second with neither pull nor lift from taps before the ramp begins.
    float initalDriftoffTimer = -1;
    bool wipingOut = false;
    float maxY = 2.42f;
    float minY = -3.2f;
    float fallBackSpeed = 3.5f;
    float resetTimer = 0;
    float resetTime = 2;
    engine::Ref<engine::GameObject> wipeoutParticle;
    engine::Ref<engine::GameObject> wipeoutParticle2;
    float leaveSpeed = 0;
    float leaveVelocityRate = 2.5f;
    engine::Vector2 startPos{-2, 0};
    // Seconds left; obstacles cause no wipeout while it is above zero.
    float invincibility = 0;
    float invinciblityTime = 3;
    engine::Ref<engine::SpriteRenderer> boardSR;
    engine::Ref<engine::SpriteRenderer> fuzzleSR;
    engine::Ref<engine::Animator> boardAnim;
    engine::Ref<engine::Animator> fuzzleAnim;
    engine::Ref<engine::SpriteRenderer> surfJumpShadow;
    bool jumping = false;
    float jumpVelocity = 0;
    float jumpGravity = 22;
    // Height of the water under the jump, which sinks slowly while the rider is in the air.
    float jumpStartY = 0;
    bool jumpBounced = false;
    // Cleared at take-off and by Reset, set once the falling rider is within 0.65 units of the
    // water.
    bool canInterract = false;
    Clip boardDown, boardStraight, boardUp, boardWipeout, boardJump;
    Clip fuzzleDown, fuzzleStraight, fuzzleUp, fuzzleWipeout, fuzzleJump;
    std::shared_ptr<engine::AudioClip> hitWater;
    std::shared_ptr<engine::AudioClip> wipeoutSound;
    engine::Ref<GameManager> gm;
    engine::Ref<SurfGameManager> sgm;
    engine::Ref<InputManager> im;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    bool DetectHit(engine::Vector2 pt, float expandRadius) const;
    void HitJump();
    // `et`: the obstacle met (null: the wave's limits).
    void Wipeout(bool enemy, engine::GameObject* et);
    // True starts a run with a jump onto the wave; false brings the rider back after a wipeout
    // with a spell of invincibility.
    void Reset(bool noInvincible);
    void Speed();
    void Jumping();
    void Animate();
    void PlayAnimation(const Clip& clip, engine::Animator* spriteAnim);
    bool Touch();
    void ZSort();
    bool IsInvincible() const { return invincibility > 0; }
    bool IsWhipingOut() const { return wipingOut; }
    // Not clamped here; the next Speed call limits the sum. Speed added during a jump is lost,
    // since landing sets its own value.
    void AddSpeed(float addSpeed) { speed += addSpeed; }
    void ItemJumpAnimation();

  private:
    void ShowAll(bool shown);
    void SetLayer(const char* layer);
    void Splash(const engine::Ref<engine::GameObject>& tmpl, engine::Vector3 at);
    bool Tapped();
};
