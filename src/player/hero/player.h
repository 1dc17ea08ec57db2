/*
 * Keeps the hero's tuning apart from the working values derived from it, so a temporary override
 * can be undone by calling CalculateJumpValues or SetMovementSpeed again without custom values.
 * Gravity, the state steps and PostStates all act in turn on the one shared `velocity`, which
 * Update turns into a single move at the end of the frame. Outside code reaches the hero through
 * `Instance`, and the private helpers for sound, spawning and sprite accept missing parts, so a
 * hero without them still runs.
 */
#pragma once
// The hero: one persistent body that walks through every level by itself. Each frame it
// computes a velocity from its string `state` and moves with the collision mover; level objects,
// tools, enemies and scripts take control of it by writing `state` or calling its operations.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/layers.h"
#include "engine/object/object.h"
#include "engine/time/routine.h"
#include "player/movement/controller_2d.h"

namespace engine {
class Animator;
class AnimationClip;
class AudioClip;
class SpriteRenderer;
}  // namespace engine

class AudioManager;
class GameManager;

class Player : public Controller2D {
  public:
    using Clip = std::shared_ptr<engine::AnimationClip>;
    using Sound = std::shared_ptr<engine::AudioClip>;

    // Remembers an ice report for one frame more. A report sets `onIce`; after the frame's Reset
    // only `onIceStill` is true, and a second Reset without a new report clears that as well.
    struct SpecialData {
        bool onIce = false;
        bool onIceStill = false;
        // Ages the ice report by one frame.
        void Reset() {
            onIceStill = onIce;
            onIce = false;
        }
    };

    // Claimed in Awake and cleared when that same hero is destroyed, so users must expect it to be
    // empty.
    static inline engine::Ref<Player> Instance;

    // Tuning (settings of the hero's object).
    float walkSpeed = 1.5f;
    // Counted in tiles; `valPerTile` converts it, so 2 tiles are 1.166 units.
    float jumpHeight = 2;
    float valPerTile = 0.583f;
    // Seconds from take-off to the top of the jump. It is squared and divided by, so it must not
    // be 0.
    float timeToJumpApex = 0.33f;
    // Comes on top of the walking speed at take-off: 1.5 + 1.81 = 3.31.
    float addedJumpXSpeed = 1.81f;
    float jumpVelocity = 3;
    // CalculateJumpValues overwrites this and `jumpVelocity`. The computed gravity is negative,
    // unlike this starting value, and the speed limit in Gravity relies on that sign.
    float gravity = 1;
    float walkAnimationSpeed = 1;
    float pitDeathJumpTime = 0.7f;
    float deathTime = 2;
    // Shiver flips its sign on each call, so it holds the direction of the next shake as well as
    // its size.
    float deathShake = 1;
    // The value SpeedDust reloads into `speedDustTimer` after each puff.
    float speedDustTime = 0.2f;
    float climbSpeed = 1.5f;
    float ladderPauseTime = 1;
    float umbrellaXdrag = 0.7f;
    float chiliSpeed = 3.5f;
    float postBubbleInvincibility = 2;
    bool raceMode = false;
    bool mazeMode = false;

    // Working values.
    float _walkSpeed = 1.5f;
    // Together with `_walkSpeed` it also sets the limit above which PostStates slows a hero
    // pushing against a wall.
    float _addedJumpXSpeed = 1.81f;
    // In world units once computed, whereas `jumpHeight` is in tiles.
    float _jumpHeight = 2;
    float _timeToJumpApex = 0.33f;
    float tileSize = 0.5f;
    float tempWalkAnimationSpeed = 0;
    // Compared as plain text, so a misspelt name compiles and simply matches no state.
    std::string state = "jump";
    std::string previousState;
    engine::Vector2 previousVelocity;
    std::string reasonForJump;
    engine::Vector2 velocity;
    // Multiplied straight into the jump speed and the dust's scale, so it has to be 1 or -1; with
    // 0 the hero would jump straight up.
    float facing = 1;
    int32_t sprung = 0;
    int32_t springId = 0;
    bool speedMode = false;
    float speedDustTimer = 0;
    // Makes Jump leave the ground at walking speed, without the added jump speed.
    bool noPauses = false;
    bool finalBoss = false;
    bool bossrunMode = false;
    bool underwater = false;
    // Like `underwater`, it caps the falling speed in Gravity.
    bool umbrella = false;
    bool balloon = false;
    bool chili = false;
    bool dead = false;
    bool winning = false;
    bool invincible = false;
    bool iceKeepVelocity = false;
    SpecialData specialData;
    float climdDir = 1;
    float addedLadderSpd = 0;
    engine::Ref<engine::Component> ladder;  // the Ladder being climbed
    float ladderPause = 0;
    engine::Vector2 levelStartPosition;
    engine::Vector2 checkpointSpawnPoint;
    engine::Vector2 checkpointWorldShift;
    std::string checkpointLevel;
    float deathHitTimer = 0;
    float hitstopTimer = 0;
    bool seccondChance = true;
    bool thirdChance = true;
    engine::Vector2 bubbleVelocity;
    engine::Vector2 bubbleVSmoothing;
    engine::Vector2 bubbleGoal;
    engine::Vector2 bubbleGoalOffset;
    float bubbleGoalTimer = 0;
    bool postBubbleInv = false;
    bool wrongWayMode = false;
    engine::Ref<engine::GameObject> wrongWayObj;
    engine::Ref<engine::Component> wrongWayButton;  // its TurnAroundButton
    engine::Ref<engine::GameObject> chiliToEat;
    // While this is set, StartChiliFlames lights no second flame.
    engine::Ref<engine::GameObject> chiliFireObj;
    engine::Ref<engine::Component> chiliFirePs;  // the flame object's particle system
    std::string levelName;
    int32_t numTries = 0;
    engine::LayerMask enemyLayer;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::SpriteRenderer> sr;
    // The same animator as `anim`; Awake sets both, and the hero link uses this one.
    engine::Ref<engine::Animator> animator;
    engine::Ref<AudioManager> am;
    engine::Ref<GameManager> gm;
    // Footstep makes no sound while this is empty.
    engine::Ref<engine::Component> levelData;  // the current level's LevelData
    engine::RoutineHandle deathRestCoroutine;

    // Clips.
    Clip levelStart, walk, stop, still, crouch, jump, land, balance, freakout, climb, deathHit,
        deathFall, ganbare, levelStartGanbare, ganbareSingle, determined, walkDetermined,
        jumpDetermined, turnDetermined, umbrellaFall, eatChili, eatChiliOnFire, chiliRun, chiliJump,
        postFireRest, easyBubble;
    // Sounds.
    Sound stepSoundL, stepSoundR, tempStepSoundL, tempStepSoundR, jumpSound, landSound, turnSound,
        deathSound, placeBlock, levelEndCheer, freakOutSound, swallowSound,
        enterSecondChanceBubbleSound, secondChanceBubblePopSound;
    // Object templates.
    engine::Ref<engine::GameObject> releaseUmbrella, hopOnEnemyParticle, playerHitParticle, dust,
        chiliFireParticle, chiliExtinguishParticle, secondChanceBubblePop, turnAroundArrow;
    // Flipped after each step; since it starts false, the first step uses the right foot's sound.
    bool stepLeft = false;

    Player() = default;
    // A copy takes over the state and references of its source, but not its probe buffers. If
    // another hero already holds `Instance`, the copy destroys itself in Awake.
    Player(const Player&) = default;

    // Hooks.
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D& col) override;
    void OnTriggerStay2D(engine::Collider2D& col) override;

    // Body and movement.
    void PlayAnimation(const Clip& clip, bool playOnlyIfNotPlaying, float speed);
    void SetAnimationSpeed(float animSpeed);
    void FlipFacing();
    void SetFacing(float dir);
    // With `useCustomVals` false the other two arguments are ignored and the tuned values apply.
    // The height is in tiles.
    void CalculateJumpValues(bool useCustomVals, float timeToJumpApex, float jumpHight);
    // Either speed may be -1 to keep its tuned value while the other is replaced.
    void SetMovementSpeed(bool useCustomVals, float walkSpeed, float addedJumpXSpeed);
    // Null while no ladder is set.
    engine::Component* GetCurrentLadder() const { return ladder.get(); }
    bool HasBubbleInvincibility() const { return postBubbleInv; }
    void PostStates();
    void Gravity();
    void Jump();
    void NoPauseJump();

    // Probes.
    bool CheckForEdge(bool lastMinPlatformCheck);
    void CheckOneBlockHeight();
    void CheckForJumpObsticle();
    void HitHeadOnSlope();
    bool CheckForLaunch();
    void SnapToFloor();
    void SlidingForce();
    void SpeedDust();

    // Animation events.
    void Footstep();
    void LandSound();
    void SwallowSound();
    void ConsumeChili();
    void StartChiliFlames();
    void ChiliTimer() {}
    void CrouchCheck();
    void ForceSpeedDust();

    // State machine.
    void States();
    void ExitLadder();
    void WrongWay();

    // Contacts, death, win, second chance.
    void JumpOnEnemyCheck();
    void JumpOnEnemy(engine::Component* e);
    void Death(bool pit, engine::Vector2 pt, bool forceTrueDeath = false);
    void DeathJump(float jumpTime, float jumpHeight);
    void Win();
    void UseSecondChance(bool pit, engine::Vector2 pt);
    void LeaveSeccondChangeBubble();
    void StartLevel();
    void LevelReset(bool resetCheckpoints);
    void SetLevelCheckpoint(engine::Vector2 checkpointSpawnPos, engine::Vector2 worldShift);
    void TriesCounter();
    // There is no lower limit: from 0 it goes to -1.
    void ReduceTries() { --numTries; }
    int GetNumTries() const { return numTries; }

    // Operations for level objects and tools.
    void Balance();
    void BalanceLooseFooting();
    void Balloon();
    void ClimLadder(float climdDir, engine::Component* ladder, float addedLadderSpd);
    void EnterCannon(engine::Vector2 insideCannonPos);
    void ShootFromCannon(engine::Vector2 shootVelocity);
    void EnterSlide();
    void EatChili(engine::GameObject* chili);
    void StopChili();
    void Umbrella();
    void LeaveUmbrella();
    void SpringIncramentSprung(int springId);

    // Clip queries used by the states.
    bool IsPlaying(const Clip& clip) const;

  private:
    // Per-state steps.
    void WalkStep();
    void StopJumpStep();
    void CrouchJumpStep();
    void JumpStep();
    void LandStep();
    bool SlideStep();
    void LadderStep();
    void UmbrellaStep();
    void HitstopStep();
    void BalanceStep();
    void HornStep();
    bool DeathStep();
    bool EasyBubbleStep();
    // The walking speed factor, clip and clip speed of the speed mode in force.
    void WalkingSpeedMode(float& factor, float& clipSpeed, Clip& clip) const;
    bool PushingWallAhead() const;
    bool NoWrongWay() const;

    // Silent when the clip is empty or there is no audio manager, so callers need not check.
    void PlaySound(const Sound& clip, float volume, float pitch, float pitchVar = 0,
                   float volVar = 0);
    void PlayFromStart(const Clip& clip);
    void SetAnimationUnscaled(bool unscaled);
    void DestroyFlames();
    void SetSortingLayer(const char* layer);
    void SetSpriteVisible(bool visible);
    void EnableCollider(bool on);
    void Shiver(float unitsPerShake);
    // The main camera's height, or the hero's own when there is no camera.
    float CameraY() const;
    // Returns null for an empty template, so callers test the result before using it.
    engine::GameObject* Spawn(const engine::Ref<engine::GameObject>& tmpl, engine::Vector2 at);

    // Ray buffers for the probes, not copied.
    struct ProbeHits {
        ProbeHits() = default;
        // Leaves the new buffers empty, which lets the hero's defaulted copy constructor skip old
        // ray hits.
        ProbeHits(const ProbeHits&) {}
        // Assignment keeps the target's own buffers untouched.
        ProbeHits& operator=(const ProbeHits&) { return *this; }
        std::vector<engine::RaycastHit2D> a, b;
    };
    ProbeHits probe_;

    engine::Routine DeathRoutine();
    engine::Routine WinRoutine();
    engine::Routine PostBubbleRoutine();
    engine::Routine CannonColliderRoutine();
};

void RegisterPlayerTypes();
