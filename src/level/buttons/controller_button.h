#pragma once
// Base of the clickable buttons that stand in a level and are worked with the cursor. It owns
// the hover, press and release protocol: the hover box (the collider grown by a quarter unit on
// each side), switch, toggle and hold presses, the pressed and released pictures, the click
// particle, the on and off sounds, slowing the camera and locking the pointer while a hold is
// held, and pausing the selected tool while the cursor is over it. Subclasses replace Start,
// Press and Release (a few also Update); objects the button drives read `on`.
#include <memory>
#include <string>

#include "core/links/hero_links.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Animator;
class AnimationClip;
class AudioClip;
class BoxCollider2D;
class Sprite;
class SpriteRenderer;
}  // namespace engine

class BlockPlaceController;
class CursorObject;
class GameCamera;
class GameCursor;
class InputManager;
class Player;
class PlayerInputs;

class ControllerButton : public engine::Component, public HeroButton {
  public:
    using Clip = std::shared_ptr<engine::AnimationClip>;
    using Sound = std::shared_ptr<engine::AudioClip>;

    bool on = false;
    bool toggleSwitch = false;
    bool isSwitch = false;
    std::shared_ptr<engine::Sprite> buttonUp, buttonDown;
    bool canHoldDownOutsidebutton = true;
    engine::Ref<engine::GameObject> clickHitParticle;
    Clip buttonUpAnim, buttonDownAnim;
    bool isHeld = false;
    engine::Bounds mouseoverBounds;
    bool over = false;
    float dontWorkTime = 0;
    float pressableDelay = 0;
    bool startedPressed = false;
    Sound buttonOnSound, buttonOffSound;
    std::string lastState = "off";
    bool doesNotAffectCamMove = false;
    bool doesNotlockCursor = false;
    bool touchEndsFinger = false;
    bool cursorWasHidden = false;
    engine::Ref<CursorObject> co;  // the tool selected when the cursor was shown
    engine::Ref<BlockPlaceController> bpc;
    PlayerInputs* playerInputs = nullptr;  // owned by the input manager, which outlives levels
    engine::Ref<InputManager> im;
    engine::Ref<GameCursor> cursor;
    engine::Ref<engine::BoxCollider2D> boxCollider2D;
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Ref<engine::Animator> anim;
    engine::Ref<GameCamera> cam;
    engine::Ref<Player> player;
    float camSlowVal = 0.075f;
    float dontplaysndTime = 0.2f;

    ControllerButton() = default;
    ControllerButton(const ControllerButton&) = default;

    void OnEnable() override;
    // The start routine; subclasses run it first, then adjust their fields.
    void Start() override;
    // The per-frame protocol; subclasses that replace Update call it.
    void Update() override;
    virtual void Press();
    virtual void Release();

    void HoverEnter();
    void HoverExit() override;
    void ShowButtonDown();
    void ShowButtonUp();
    void ClickParticle();
    void Disable();
    void TemporarilyDontWork(float time, const Clip& dontWorkSprite);

    bool Over() const override { return over; }

  protected:
    void PlaySound(const Sound& clip);
    // GameManager.cam.cameraMovePercent, when there is a game camera.
    void SetCameraMovePercent(float percent);
    void SetCursorLock(bool locked);
    Player* Hero() const;
    engine::GameObject* Spawn(const engine::Ref<engine::GameObject>& tmpl, engine::Vector2 at);

  private:
    // A fresh press this frame: the cursor finger's touch began (claiming it when
    // `claimFinger`), or Click, RightTrigger or (in a level with a placing controller) AButton
    // went down.
    bool FreshPress(bool claimFinger);
    // A press held now: the cursor finger is down, or one of the three controls is held.
    bool HeldPress();
    bool TouchHeld();
    bool ControlsHeld() const;
    void SoundStep();
    // The clip with an animation player, else the sprite; a missing one changes nothing.
    void ShowPicture(const Clip& clip, const std::shared_ptr<engine::Sprite>& sprite);
};
