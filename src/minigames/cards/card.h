#pragma once
// One card of the memory card game: a back that turns with its clips (the clips' events show and
// hide the face child), a travel eased towards a destination, and a press that turns it face up
// while the manager lets the player play. The D-pad steps the pointer between the cards.
#include <memory>

#include "core/input/pointer_steps.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AnimationClip;
class Animator;
class AudioClip;
class BoxCollider2D;
class GameObject;
class Sprite;
class SpriteRenderer;
}  // namespace engine

class CardGameManager;
class GameCursor;
class GameManager;
class InputManager;
class PlayerInputs;

class Card : public engine::Component, public PointerTarget {
  public:
    std::shared_ptr<engine::Sprite> face;
    std::shared_ptr<engine::AnimationClip> flipToFront;
    std::shared_ptr<engine::AnimationClip> flipToBack;
    std::shared_ptr<engine::AudioClip> flipSound;
    int flopSoundSlot = 5;
    // Drawing-order boost while the card travels, so later moves draw over earlier ones.
    int sort = 0;
    bool faceUp = false;
    bool flipping = false;
    bool moving = false;
    engine::Vector2 destination;
    engine::Vector2 velocity;
    float moveSpeed = 0.2f;
    engine::Bounds cardBounds;
    engine::Ref<engine::GameObject> faceObj;
    engine::Ref<engine::SpriteRenderer> faceSr;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Ref<engine::BoxCollider2D> boxCollider;
    PlayerInputs* playerInputs = nullptr;  // owned by the input manager, which outlives scenes
    engine::Ref<InputManager> im;
    engine::Ref<GameCursor> cursor;
    engine::Ref<CardGameManager> cgm;
    engine::Ref<GameManager> gm;

    // Travels closer than this are done.
    static constexpr float kArrive = 0.05f;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void FlipToFront();
    void FlipToBack(bool noSound);
    void MakeFaceObj();
    void ShowFace(float xScale);
    void HideFace();
    void GoTo(float x, float y, float speed);
    void CancelMove();
    void CheckClick();
    bool WasPressed() const;
    // The face's sprite name ("" without a face).
    std::string FaceName() const;

    bool PointerTargetReady() const override;
    engine::Vector2 PointerTargetPoint() const override;
    bool PointerTargetHas(engine::Vector2 pointer) const override;

  private:
    void CacheBounds();
    bool boundsTaken_ = false;
};
