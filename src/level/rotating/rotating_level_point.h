#pragma once
// A turning point of a rotating level: a trigger in the stage that catches the hero, holds him
// just below itself while the stage (`tileParent`) turns a quarter about the point, shakes the
// camera when the turn is done and lets him go. Placing tools is refused from the catch to the
// end of the turn. The point stays upright and where it is while the stage turns round it.
#include <memory>
#include <string>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "level/small/checked_fields.h"

namespace engine {
class Animator;
class AnimationClip;
class AudioClip;
class TilemapCollider2D;
}  // namespace engine

class AudioManager;
class GameManager;
class Player;

class RotatingLevelPoint : public engine::Component {
  public:
    using Clip = std::shared_ptr<engine::AnimationClip>;
    using Sound = std::shared_ptr<engine::AudioClip>;

    // The point that holds the hero now (catching, turning or settling); none between turns.
    static inline engine::Ref<RotatingLevelPoint> Holding;

    // Without one, the object the point sits in (its group layer in the map).
    engine::Ref<engine::GameObject> tileParent;
    float rotDir = 1;
    PositiveFloat rotTime = 4.0f;
    bool rotating = false;
    bool rotBasedOnPlayerFacing = true;
    bool reverseRot = false;
    float preRotateDelay = 0.2f;
    float addToPlayerYVelocity = 0;
    // Without one, the first tile collider directly under `tileParent`.
    engine::Ref<engine::TilemapCollider2D> tilemapCollider;
    float rotGoal = 0, rotStart = 0;
    float timer = 0;
    Clip interractClip, finishClip, idleClip;
    Clip playerClip;
    int soundSlot = 0;
    Sound rotationSound, rotationCompleteSound;
    engine::Vector2 playerGravitateVelocity;
    float playerGravitateTime = 0.1f;
    engine::Vector2 originalPos;
    engine::Ref<Player> player;
    engine::Ref<AudioManager> am;
    engine::Ref<GameManager> gm;
    engine::Ref<engine::Animator> anim;

    RotatingLevelPoint() = default;
    RotatingLevelPoint(const RotatingLevelPoint&) = default;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& col) override;

    // Where the point is in its sequence; Idle between turns.
    enum class Phase { Idle, Catching, Turning, Settling };
    Phase phase() const { return phase_; }

  private:
    void Catch(Player& hero);
    void StartTurn();
    void TurnStep(float dt);
    void EndTurn();
    void Release();
    void PlayClip(const Clip& clip);
    int PlaySound(const Sound& clip);
    void SetPlacing(bool allowed);

    Phase phase_ = Phase::Idle;
    float wait_ = 0;
};
