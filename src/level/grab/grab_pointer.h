#pragma once
// What every cursor grab handle shares: the hover box that follows its collider, the fresh
// press that grabs, the held press that keeps hold, and showing a hidden pointer while the
// handle has it. The grab handles of platforms and of lanterns both work through these, so a
// finger, the mouse, the right trigger and the pad's A button grab the same way everywhere.
#include "engine/math/vector.h"
#include "engine/object/object.h"

namespace engine {
class Collider2D;
}

class BlockPlaceController;
class CursorObject;
class GameCursor;
class InputManager;
class PlayerInputs;

namespace grab_pointer {

// The hover box: `box` moved onto the collider's current centre; whether the cursor is inside.
bool CursorInside(engine::Bounds& box, const engine::Collider2D* collider,
                  const GameCursor* cursor);

// A press that began this frame: the prime finger's touch (the finger kept), `Click`,
// `RightTrigger`, or `AButton` when the level has a placing controller.
bool FreshPress(InputManager* im, const PlayerInputs* in, bool withAButton);
// Some press is still down (the same inputs).
bool PressHeld(InputManager* im, const PlayerInputs* in, bool withAButton);

// While the handle has the pointer (`active`), a hidden pointer is shown and remembered with the
// tool selected then; afterwards it is hidden again, unless the selected tool changed meanwhile.
void KeepPointerShown(GameCursor* cursor, BlockPlaceController* placer, bool active,
                      bool& cursorWasHidden, engine::Ref<CursorObject>& co);

}  // namespace grab_pointer
