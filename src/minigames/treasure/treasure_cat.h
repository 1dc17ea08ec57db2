#pragma once
// A thief cat of the treasure-cat game: it runs in from a side border, carries a treasure across
// or looks for one lying on the field, grabs it and flees; a tap stuns it, scores and makes it
// drop what it carries. A state machine over `state`.
#include <memory>
#include <string>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Animator;
class AnimationClip;
class AudioClip;
class BoxCollider2D;
class GameObject;
class SpriteRenderer;
}  // namespace engine

class CoinGameManager;
class GameCursor;
class GameManager;
class InputManager;
class MinigameTreasureList;
class PirateTreasure;
class PlayerInputs;

class TreasureCat : public engine::Component {
  public:
    using Clip = std::shared_ptr<engine::AnimationClip>;

    bool hasGem = false;
    std::string state = "enterNoGem";
    float timer = 0;
    engine::Bounds catBounds;
    std::shared_ptr<engine::AudioClip> pickupSound;
    engine::Ref<engine::GameObject> hitParticle;
    engine::Ref<engine::GameObject> scoreParticle;
    std::shared_ptr<engine::AudioClip> hitSound;
    int score = 50;
    engine::Ref<PirateTreasure> treasure;
    Clip runSide, runDown, runSideCarry, runDownCarry, peekSide, hit;
    bool stopped = false;
    engine::Vector2 moveDir;
    engine::Vector2 facing;
    float speed = 2;
    float normalSpeed = 2;
    float fleeSpeed = 3;
    float hitFleeSpeed = 4;
    engine::Vector2 destinaiton;
    engine::Ref<MinigameTreasureList> treasureList;
    engine::Ref<CoinGameManager> coinGameManager;
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::BoxCollider2D> boxCollider;
    engine::Ref<GameCursor> cursor;
    PlayerInputs* playerInputs = nullptr;  // owned by the input manager, which outlives scenes
    engine::Ref<InputManager> im;
    engine::Ref<GameManager> gm;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void Refs();
    void ChooseTreasure();
    void States();
    void GetFacing();
    void PositionGem();
    void MoreGemsMeansFaster();
    void GrabGem();
    void Escape();
    void DropTreasure();
    void Move();
    void Peek();
    void Animate();
    void ZSort();
    void CheckClick();
    void Hit();
    void StopMoving();
    void PlayIfNotPlaying(const Clip& clip);
    void CarryTreasure(PirateTreasure* t);
    void CheckIfGemIsStillAvailible() {}

  private:
    bool Paused() const;
    bool PastBorder() const;
    bool CarriedByMe() const;
};
