/*
 * Shared pointer helpers for things that can be grabbed: whether the cursor is over a box, whether
 * a press is new or held, and showing a hidden cursor for as long as it is needed. They keep no
 * state of their own; the caller holds the box and the cursor flags between calls.
 */
#include "level/grab/grab_pointer.h"

#include "core/cursor/game_cursor.h"
#include "core/input/input_manager.h"
#include "core/input/player_inputs.h"
#include "engine/physics/collider_2d.h"
#include "tools/placing/block_place_controller.h"
#include "tools/placing/cursor_object.h"

namespace grab_pointer {

bool CursorInside(engine::Bounds& box, const engine::Collider2D* collider,
                  const GameCursor* cursor) {
    // The caller's box is moved to the collider and keeps its size; without a collider it stays
    // where it was.
    if (collider) {
        const engine::Vector3 centre = collider->bounds().center;
        box.center = {centre.x, centre.y, 0};
    }
    return cursor && box.Contains2D(cursor->adjustedPos);
}

bool FreshPress(InputManager* im, const PlayerInputs* in, bool withAButton) {
    // Touch is asked first, so it works even without player inputs.
    if (im && im->IsTouch(TouchPhase::Began, false)) return true;
    if (!in) return false;
    return in->Click.WasPressed() || in->RightTrigger.WasPressed() ||
           (withAButton && in->AButton.WasPressed());
}

bool PressHeld(InputManager* im, const PlayerInputs* in, bool withAButton) {
    if (im && im->IsTouch(TouchPhase::Stationary, false)) return true;
    if (!in) return false;
    return in->Click.IsPressed() || in->RightTrigger.IsPressed() ||
           (withAButton && in->AButton.IsPressed());
}

void KeepPointerShown(GameCursor* cursor, BlockPlaceController* placer, bool active,
                      bool& cursorWasHidden, engine::Ref<CursorObject>& co) {
    if (!cursor) return;
    if (active) {
        if (cursor->hidden) {
            cursor->ShowCursor();
            cursorWasHidden = true;
            co = placer ? placer->GetCursorObject() : nullptr;
        }
        // If the cursor object has changed since the cursor was shown, the claim on it is dropped
        // and the cursor is not hidden later. Hiding happens in a call with active false, so calls
        // must go on after the grab ends.
        if (placer && placer->GetCursorObject() != co.get()) cursorWasHidden = false;
    } else if (cursorWasHidden) {
        cursor->HideCursor();
        cursorWasHidden = false;
    }
}

}  // namespace grab_pointer
