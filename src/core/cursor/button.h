#pragma once
// Base of the world-space sprite buttons the player works with the cursor. Each frame it
// hit-tests the cursor's sprite position against its rectangle and reports hovering, pressing
// and releasing through the overridable operations; a press released inside calls
// ButtonActivate. Mouse, gamepad and touch all drive it through the cursor and the primary
// press and release (touch began/ended, Click, RightTrigger, AButton).
#include <memory>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

class CursorPointer;
class InputManager;
class PlayerInputs;

class Button : public engine::Component {
  public:
    std::shared_ptr<engine::Sprite> up;    // shown while not held; none keeps the image
    std::shared_ptr<engine::Sprite> down;  // shown while held; none keeps the image
    engine::Vector2 mouseDownPxMove;       // pixels the children move while held
    bool changeCursor = true;
    bool over = false;
    bool inBounds = false;
    bool pressed = false;
    engine::Bounds buttonBounds;
    bool justPressed = false;
    bool justReleased = false;
    PlayerInputs* playerInputs = nullptr;  // owned by the input manager, which outlives buttons
    engine::Ref<InputManager> im;
    engine::Ref<engine::SpriteRenderer> sr;
    bool useColliderBounds = false;
    engine::Vector2 boundsOffset;

    void Start() override;
    void Update() override;

    virtual void MouseOver();
    virtual void MouseOut();
    virtual void MouseDown();
    virtual void MouseUp();
    virtual void ButtonActivate() {}

    bool GetPressed() const { return pressed; }
    void MoveButtonContents(float dir);
    // The hover, press and release protocol; subclasses that replace Update call it (or the
    // base Update) when they want the button to work.
    void ButtonUpdate();

  protected:
    // GameCursor.Instance, or null when no cursor is registered.
    CursorPointer* cursor() const;

  private:
    void ShowSprite(const std::shared_ptr<engine::Sprite>& sprite);
    bool PrimaryPress();
    bool PrimaryRelease();
};
