#pragma once
// The water enemies: the fish and the eel swim a sine round their placed point (the eel charges
// for a moment every few seconds and cannot be stomped then), the flying fish leaps at a hero
// close by, and the torpedo speeds along its direction and blows up on the first wall.
#include "enemies/enemy.h"

namespace engine {
class Animator;
class Collider2D;
class ParticleSystem;
class TypeRegistry;
}  // namespace engine

// The wave the swimmers and the parrot share: a sine along y (or x) round the placed point.
struct SineWave {
    float initialOffset = 0;
    float animationSpeed = 1;
    float speed = 1;
    bool vertical = true;
    float amplitude = 0.5f;
    float frequency = 1;
    bool useUnscaledTime = false;
    float sinTime = 0;
    engine::Vector3 initial;
    float lastVal = 0;
    float thisVal = 0;

    // Takes the placed local point, the frequency and the starting phase.
    void SetUpWave(engine::Vector3 localPos);
    // A flat wave (no amplitude or no speed) has no frequency: it stays on its point.
    bool Flat() const { return amplitude == 0 || speed == 0; }
    float WavePos(float addedSinTime) const;
    float GetInitialTimeOffset() const;
    engine::Vector2 GetStartingOffset() const;
    // Advances the phase by dt and sets the velocity that covers the wave's change; nothing at
    // dt 0.
    void WaveStep(float dt, engine::Vector2& velocity);

  private:
    float Axis(engine::Vector3 p) const { return vertical ? p.y : p.x; }
};

class EnemyFish : public Enemy, public SineWave {
  public:
    float addedActivateBuffer = 0;

    void Awake() override;
    void Start() override;
    void States() override;
    void SinMovement();

  protected:
    void SwimStart();
    void FaceSwim();
};

class EnemyEel : public EnemyFish {
  public:
    Clip electric;
    Sound electricSound;
    float electTime = 0.5f;
    float nonElecTime = 3;
    int electricSoundSlot = 5;
    bool playingElectricSound = false;
    Clip noLight, lightLarge;
    engine::Ref<engine::Animator> lightAnimator;
    float timer = 3;

    void Awake() override;
    void Start() override;
    void States() override;
    void OnDisable() override;

  private:
    void Glow(const Clip& clip);
    void StopHum();
};

class EnemyFlyingFish : public Enemy {
  public:
    float speed = 2;
    engine::Ref<engine::GameObject> bomb;
    float xRange = 3.5f;
    float jumpStrength = 10;
    Clip swim, preAttack, jumpUp, jumpDown;
    Sound splashSound;
    engine::Ref<engine::GameObject> waterSplash;
    bool jumped = false;
    float cooldown = 3;
    float cooldownTimer = 0;
    engine::Ref<engine::GameObject> squishParticle;
    float desiredY = 0;

    void Start() override;
    void States() override;
    void Squish(engine::Transform* t) override;
    bool InRange() const;
    void StartJump();
    void Splash();
};

class EnemyTorpedo : public Enemy {
  public:
    float maxSpeed = 2;
    engine::Ref<engine::GameObject> exlposion;
    engine::Ref<engine::GameObject> hitPlayerExplosion;
    engine::Vector2 dir{-1, 0};
    float speedIncrease = 3;
    engine::Ref<engine::ParticleSystem> bubbleParticle;
    Sound launchSound, explodeSnd;
    bool shaking = false;
    float shakeTime = 0.4f;
    engine::Vector2 shakeDirT;
    bool launchSndPlayed = false;

    void Start() override;
    void States() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void SpeedUp();
    void Explode();
    void BlowUpWalls(engine::GameObject* explosion);
    void ResetSway();
    void Die();

    // Where the blast goes and how it is turned, from the direction of travel.
    static engine::Vector2 BlastOffset(engine::Vector2 dir);
    static float BlastRotation(engine::Vector2 dir);

  private:
    engine::GameObject* SpawnBlast(const engine::Ref<engine::GameObject>& tmpl);
    void Sway();
    void SwitchOff();
    engine::Routine ResetSwayRoutine();
    bool gone_ = false;
};

void RegisterWaterTypes(engine::TypeRegistry& r);
