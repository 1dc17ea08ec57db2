/*
 * Turns the cursor position and the primary input into hover, press, release and activation calls.
 * Start takes the rectangle's size from the collider or the sprite, and ButtonUpdate moves its
 * centre with the transform each time. MouseDown and MouseUp work as a pair: the first shifts the
 * children and the second shifts them back, so an override that skips one base call leaves the
 * contents displaced.
 */
#include "core/cursor/button.h"

#include "core/cursor/cursor_pointer.h"
#include "core/input/input_manager.h"
#include "core/input/player_inputs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace {
// One pixel is 1/32 of a unit, so a mouseDownPxMove of 2 shifts a child by 0.0625 in its local
// space.
constexpr float kPixel = 0.03125f;
}

CursorPointer* Button::cursor() const {
    return CursorPointer::Current();
}

// A missing image is ignored rather than assigned, so the renderer never loses its picture here.
void Button::ShowSprite(const std::shared_ptr<engine::Sprite>& sprite) {
    if (sprite && sr) sr->sprite = sprite;
}

void Button::Start() {
    sr = GetComponent<engine::SpriteRenderer>();
    ShowSprite(up);
    im = InputManager::Instance;
    playerInputs = im ? im->playerInputs.get() : nullptr;

    engine::Vector3 position = transform().position();
    if (useColliderBounds) {
        if (auto* box = GetComponent<engine::BoxCollider2D>()) {
            buttonBounds = box->bounds();
            boundsOffset = box->offset();
        }
        buttonBounds.center = position;
    } else if (sr && sr->sprite) {
        // The size comes from the image shown at this moment, the up image if there is one, and is
        // not measured again when down appears. The x scale serves both axes: half-extents of 0.5
        // at scale 2 become 1.
        float scale = transform().localScale().x;
        engine::Bounds local = sr->sprite->bounds();
        buttonBounds.center = position;
        buttonBounds.extents = local.extents * scale;
    }
}

void Button::Update() {
    // Both flags hold from the press or release until the next Update; a subclass that calls only
    // ButtonUpdate has to clear them itself.
    justPressed = false;
    justReleased = false;
    if (CursorPointer* c = cursor()) c->MultiTouchPosition();
    ButtonUpdate();
}

bool Button::PrimaryPress() {
    if (im && im->IsTouch(TouchPhase::Began, false)) return true;
    return playerInputs &&
           (playerInputs->Click.WasPressed() || playerInputs->RightTrigger.WasPressed() ||
            playerInputs->AButton.WasPressed());
}

bool Button::PrimaryRelease() {
    if (im && im->IsTouch(TouchPhase::Ended, false)) return true;
    return playerInputs &&
           (playerInputs->Click.WasReleased() || playerInputs->RightTrigger.WasReleased() ||
            playerInputs->AButton.WasReleased());
}

void Button::ButtonUpdate() {
    CursorPointer* c = cursor();
    if (c) c->MultiTouchPosition();
    engine::Vector3 position = transform().position();
    buttonBounds.center = {position.x + boundsOffset.x, position.y + boundsOffset.y, 0};
    // Without a cursor nothing is ever inside.
    inBounds = c && buttonBounds.Contains2D(c->AdjustedPos());

    // Hover is settled before the press, and the press before the release, so a press and release
    // seen in the same frame still activate the button.
    if (inBounds && !over) MouseOver();
    if (!inBounds && over) MouseOut();
    if (inBounds && !pressed && PrimaryPress()) MouseDown();
    if (!pressed) return;
    if (!inBounds) {
        // Leaving the rectangle while held cancels the press: the contents go back but
        // ButtonActivate is not called.
        MouseUp();
    } else if (PrimaryRelease()) {
        ShowSprite(up);
        // Cleared before ButtonActivate so that GetPressed already returns false inside the
        // handler; the children move back only afterwards, in MouseUp.
        pressed = false;
        ButtonActivate();
        MouseUp();
    }
}

void Button::MouseOver() {
    over = true;
    if (changeCursor)
        if (CursorPointer* c = cursor()) c->SetCursorHand("button");
}

void Button::MouseOut() {
    over = false;
    if (changeCursor)
        if (CursorPointer* c = cursor()) c->SetCursorHand("normal");
}

void Button::MouseDown() {
    ShowSprite(down);
    pressed = true;
    justPressed = true;
    MoveButtonContents(1);
}

void Button::MouseUp() {
    ShowSprite(up);
    pressed = false;
    justReleased = true;
    MoveButtonContents(-1);
}

void Button::MoveButtonContents(float dir) {
    if (mouseDownPxMove.x == 0 && mouseDownPxMove.y == 0) return;
    for (engine::Transform* child : transform().children()) {
        engine::Vector3 p = child->localPosition();
        p.x += mouseDownPxMove.x * kPixel * dir;
        p.y += mouseDownPxMove.y * kPixel * dir;
        child->SetLocalPosition(p);
    }
}
