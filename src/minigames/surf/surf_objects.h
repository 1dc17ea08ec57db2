#pragma once
// What comes at the surf game's rider from the right: fruit to take, ramps that launch it, and
// obstacles that wipe it out; and the points text every score change shows.
#include <memory>

#include "engine/anim/animation_curve.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AudioClip;
class GameObject;
class SpriteRenderer;
}  // namespace engine

class GameManager;
class Number;
class SurfFuzzle;
class SurfGameManager;

// The movement every wave object shares: left with the scroll and a little up, gone past the
// left edge.
struct SurfDrift {
    static void Move(engine::Component& c, float speed, float waveGravity);
    static void ZSort(engine::Component& c, engine::SpriteRenderer* sr, float below);
};

class SuftPickup : public engine::Component {
  public:
    int points = 50;
    std::shared_ptr<engine::AudioClip> pickupSound;
    engine::Ref<engine::GameObject> pickupParticke;
    float speed = 3;
    float waveGravity = 0.5f;
    float vanishX = -4.5f;
    engine::Ref<SurfFuzzle> fuzzle;
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Ref<GameManager> gm;
    engine::Ref<SurfGameManager> sgm;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void Pickup();
    void ZSort();
};

class SuftRamp : public engine::Component {
  public:
    int points = 1000;
    std::shared_ptr<engine::AudioClip> rampSound;
    std::shared_ptr<engine::AudioClip> bounceOffSound;
    engine::Vector2 collisionOffset;
    engine::Rect rampBounds;
    engine::Vector2 rampBoundsOffset;
    engine::Rect bounceOffRampBounds;
    engine::Vector2 bounceOffRampBoundsOffset;
    float bounceSoundCooldown = 0;
    float speed = 3;
    float waveGravity = 0.5f;
    float vanishX = -5;
    engine::Ref<SurfFuzzle> fuzzle;
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Ref<GameManager> gm;
    engine::Ref<SurfGameManager> sgm;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void Ramp();
    void ZSort();
};

class SurfEnemy : public engine::Component {
  public:
    std::shared_ptr<engine::AudioClip> collisionSound;
    float speed = 3;
    float waveGravity = 0.5f;
    float vanishX = -4.5f;
    engine::Ref<SurfFuzzle> fuzzle;
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Ref<GameManager> gm;
    engine::Ref<SurfGameManager> sgm;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void Collision();
    void ZSort();
};

class ScorePoint : public engine::Component {
  public:
    // Rise speed over the text's life (0 to 1): quick at first, then it settles.
    engine::AnimationCurve moveCurve = engine::AnimationCurve::Linear(0, 1, 1, 0);
    float initialVelocity = 7;
    float totalTime = 0.5f;
    engine::Ref<Number> score;
    float colorRotateSpeed = 10;
    float timer = 0;
    bool scoreCreated = false;

    void Update() override;
    void MakeScore(int points);
};
