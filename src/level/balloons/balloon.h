#pragma once
// The riding balloon: made where the hero grabbed a floating balloon, it rises with him hanging
// from its rope. Pokes from its button push it away from the cursor; walls and ceilings bounce
// it; an enemy it touches is squished and bounces it. It pops on a death zone and when the hero
// wins, dies or enters the second-chance bubble, and then lets him go. One rides at a time.
#include <memory>
#include <optional>

#include "engine/math/vector.h"
#include "engine/object/object.h"
#include "player/movement/controller_2d.h"

namespace engine {
class Animator;
class AnimationClip;
class AudioClip;
}  // namespace engine

class BalloonButton;
class GameManager;
class Player;
class Rope;

class Balloon : public Controller2D {
  public:
    using Clip = std::shared_ptr<engine::AnimationClip>;
    using Sound = std::shared_ptr<engine::AudioClip>;

    static inline engine::Ref<Balloon> Instance;

    float vSpeed = 1;
    engine::Vector2 velocity;
    engine::Vector2 smoothvelocity;
    float pokeSpeed = 5;
    float pokeSpeedDecay = 0.75f;
    Sound bounceSound, popSound;
    engine::Ref<BalloonButton> balloonButton;
    Clip pop;
    bool popping = false;
    int noPrsesFor = 10;
    engine::Ref<engine::GameObject> ropeEndPt;
    engine::Ref<Rope> rope;
    engine::Ref<GameManager> gm;
    engine::Ref<Player> player;
    engine::Ref<engine::Animator> anim;

    Balloon() = default;
    Balloon(const Balloon&) = default;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& col) override;

    // Pushes the balloon along (dir_x, dir_y) once the first frames of the ride have passed.
    void Poke(float dir_x, float dir_y);
    void Poke(engine::Vector2 dir) { Poke(dir.x, dir.y); }
    void Pop(bool win);
    void ReleasePlayer();
    void MovementStep();

    // The camera rig's verticalStage when the hero grabbed the balloon, given back at the pop.
    void SetStageAtGrab(bool verticalStage) { stageAtGrab_ = verticalStage; }

  private:
    void PlaySound(const Sound& clip, float volume);
    void Bounce(const char* dir);
    bool popped_ = false;
    std::optional<bool> stageAtGrab_;
};

// Balloon.Instance is set: a balloon is being ridden (what the balloon tool asks).
bool BalloonRidden();
