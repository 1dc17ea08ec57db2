/*
 * Turns touches into presses and releases for the buttons built on it. Start fetches the
 * collaborators and sizes the rectangle from the sprite, so an override must call it. Update
 * clears the one-update flags, then looks for a press and a release. These end in PressButton and
 * ButtonRelease, which swap the sprite, shift the children and call the ButtonDown and ButtonUp
 * hooks.
 */
#include "core/touch/touch_button.h"

#include "core/flow/level_transitions.h"
#include "core/manager/game_manager.h"
#include "core/touch/multi_touch_manager.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

void TouchButton::Start() {
    gm = GameManager::Instance;
    sr = GetComponent<engine::SpriteRenderer>();
    if (up) SetSprite(up);
    if (gm) cursor = gm->cursor;
    touchManager = MultiTouchManager::Instance;
    // A size set earlier through SetButtonSize wins over the sprite's.
    if (boundsSetManually) return;
    engine::Vector3 size;
    if (sr && sr->sprite) size = sr->sprite->bounds().size();
    size.x += expandBounds;
    size.y += expandBounds;
    buttonBounds.center = transform().position() + engine::Vector3(offsetBounds);
    // Extents are half sizes: a sprite 1 wide with expandBounds 0.22 gives 1.22, so an x extent of
    // 0.61.
    buttonBounds.extents = size * 0.5f;
    SyncCollider();
}

void TouchButton::Update() {
    justPressed = false;
    justReleased = false;
    const bool touchMode = InTouchMode();
    if (hideIfNotTouchMode && sr) {
        if (touchMode && hidden) {
            sr->SetEnabled(true);
            hidden = false;
        } else if (!touchMode && !hidden) {
            sr->SetEnabled(false);
            hidden = true;
        }
    }
    if (!touchMode) {
        ReleaseOutsideTouchMode();
        return;
    }
    LookForPress();
    LookForRelease();
}

bool TouchButton::InTouchMode() const {
    return gm && gm->touchMode;
}

void TouchButton::ReleaseOutsideTouchMode() {
    if (pressed) ButtonRelease(false);
}

void TouchButton::UpdateShownOnlyInTouchMode() {
    if (!InTouchMode()) {
        if (sr) sr->SetEnabled(false);
        ReleaseOutsideTouchMode();
        return;
    }
    if (sr) sr->SetEnabled(true);
    // The qualified call runs the base step directly; a virtual call would come back here through
    // the override that called this.
    TouchButton::Update();
}

void TouchButton::LookForPress() {
    if (pressed || dissablePress || touch_input::touchCount() == 0) return;
    // Worked out anew for each search, because the button may have moved since Start.
    engine::Vector3 centre = transform().position() + engine::Vector3(offsetBounds);
    centre.z = 0;
    buttonBounds.center = centre;
    for (const TouchRecord& t : touch_input::touches()) {
        // A touch has to begin on the button to press it; sliding onto it does nothing.
        if (t.phase != TouchPhase::Began) continue;
        touch = t;
        inBounds = buttonBounds.Contains2D(touch_input::WorldPoint(t.position));
        if (inBounds) {
            PressButton(t.fingerId);
            return;
        }
    }
}

void TouchButton::LookForRelease() {
    if (!pressed) return;
    for (const TouchRecord& t : touch_input::touches()) {
        if (t.fingerId != fingerID) continue;
        touch = t;
        if (t.phase == TouchPhase::Ended) {
            ButtonRelease(true);
        } else if (t.phase == TouchPhase::Cancelled) {
            // The platform took the finger away: let go now, not a frame later, so a new finger
            // that is given the same id cannot inherit the hold.
            ButtonRelease(false);
        } else if (!allowSlideOffButton) {
            inBounds = buttonBounds.Contains2D(touch_input::WorldPoint(t.position));
            if (!inBounds) ButtonRelease(false);
        }
        return;
    }
    // Reached when the finger is no longer listed, which counts as an intentional release.
    ButtonRelease(true);
}

void TouchButton::PressButton(int finger) {
    fingerID = finger;
    pressed = true;
    justPressed = true;
    if (down) SetSprite(down);
    // ButtonRelease does not give the claim back. MultiTouchManager drops it when the touch ends,
    // so a finger that slid off stays claimed until then.
    if (usesFinger && touchManager) touchManager->SetTouchUsed(finger);
    MoveButtonContents(1);
    // Called last, so an override may call ButtonRelease at once, as the pause button does, and
    // undo a complete press.
    ButtonDown();
}

void TouchButton::ButtonRelease(bool intentionalRelease) {
    justReleased = intentionalRelease;
    pressed = false;
    if (up) SetSprite(up);
    MoveButtonContents(-1);
    ButtonUp();
}

void TouchButton::SetButtonSize(engine::Vector2 size) {
    buttonBounds.extents = engine::Vector3(size.x, size.y, 0) * 0.5f;
    boundsSetManually = true;
}

void TouchButton::MoveButtonContents(float dir) {
    if (mouseDownPxMove == engine::Vector2::zero()) return;
    // 0.03125 is 1/32: a mouseDownPxMove of (0, -1) lowers the children by 0.03125 on a press, and
    // dir -1 raises them again. Presses and releases must pair up, or the children drift.
    const engine::Vector2 step = mouseDownPxMove * 0.03125f * dir;
    for (engine::Transform* child : transform().children()) {
        engine::Vector3 p = child->localPosition();
        child->SetLocalPosition({p.x + step.x, p.y + step.y, p.z});
    }
}

void TouchButton::SetPositionViaScreenResolution() {
    engine::Vector2 res{256, 224};
    if (gm && gm->transitions) res = gm->transitions->fullRes;
    engine::Vector3 p = transform().localPosition();
    // Scales the current position, so a second call would scale it again. A fullRes of 512 by 224
    // doubles x and keeps y.
    transform().SetLocalPosition({p.x * (res.x / 256), p.y * (res.y / 224), p.z});
}

void TouchButton::SetSprite(const std::shared_ptr<engine::Sprite>& sprite) {
    if (sr) sr->sprite = sprite;
}

void TouchButton::SyncCollider() {
    if (auto* box = GetComponent<engine::BoxCollider2D>()) {
        engine::Vector3 size = buttonBounds.size();
        box->SetSize({size.x, size.y});
        box->SetOffset(offsetBounds);
    }
}
