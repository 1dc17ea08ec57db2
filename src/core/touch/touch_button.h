#pragma once
// Base of the on-screen touch buttons. In touch mode it looks for a new touch inside its
// rectangle, remembers and claims the finger that pressed it (so the cursor does not jump to that
// finger), and lets go when that finger lifts, disappears or, without allowSlideOffButton, slides
// off. Subclasses act in ButtonDown or are polled through pressed / justPressed / justReleased.
#include <memory>

#include "core/touch/touch_input.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/object/world.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

class GameCursor;
class GameManager;
class MultiTouchManager;

class TouchButton : public engine::Component {
  public:
    std::shared_ptr<engine::Sprite> up;
    std::shared_ptr<engine::Sprite> down;
    engine::Vector2 mouseDownPxMove;
    bool allowSlideOffButton = true;
    bool inBounds = false;
    bool pressed = false;
    bool justPressed = false;
    bool justReleased = false;
    bool dissablePress = false;
    engine::Bounds buttonBounds;
    bool boundsSetManually = false;
    float expandBounds = 0;
    engine::Vector2 offsetBounds;
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Ref<GameCursor> cursor;
    int fingerID = 0;
    TouchRecord touch;
    engine::Ref<MultiTouchManager> touchManager;
    engine::Ref<GameManager> gm;
    bool hideIfNotTouchMode = false;
    bool hidden = false;
    bool usesFinger = true;

    void Start() override;
    void Update() override;
    virtual void ButtonDown() {}
    virtual void ButtonUp() {}

    const engine::Bounds& ButtonBounds() const { return buttonBounds; }
    void SetButtonSize(engine::Vector2 size);
    void PressButton(int finger);
    void ButtonRelease(bool intentionalRelease);
    void MoveButtonContents(float dir);
    // Positions are authored for a render of 256 by 224 pixels; this scales them to the game's.
    void SetPositionViaScreenResolution();

  protected:
    bool InTouchMode() const;
    // A button still held when touch mode ends lets go: nothing else would release it (its
    // finger is not looked at outside touch mode), and the placing controller would go on
    // slowing time or running the hero in speed mode.
    void ReleaseOutsideTouchMode();
    void SetSprite(const std::shared_ptr<engine::Sprite>& sprite);
    // The per-frame step of buttons that are hidden and inert outside touch mode.
    void UpdateShownOnlyInTouchMode();
    // Awake of the buttons that exist once and survive scene loads (time, speed run): a later
    // copy destroys itself; the first becomes `instance`.
    template <class T>
    bool BecomePersistentInstance(engine::Ref<T>& instance) {
        if (instance && instance.get() != this) {
            engine::Destroy(&gameObject());
            return false;
        }
        instance = static_cast<T*>(this);
        engine::DontDestroyOnLoad(&gameObject());
        return true;
    }

  private:
    void LookForPress();
    void LookForRelease();
    // A box collider on the button takes the rectangle's size and offset.
    void SyncCollider();
};
