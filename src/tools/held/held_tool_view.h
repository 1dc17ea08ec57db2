#pragma once
// What the tools that act while the press is held share: their preview is a small white sprite
// on the "Front" layer that stands in for the hidden cursor, with a 0.1-unit collider, and they
// read the press, its release and its hold from the cursor finger and the three press controls.
#include "engine/math/vector.h"

class CursorObject;

namespace held_tool_view {

// The preview white on "Front", its collider 0.1 by 0.1 units, the cursor hidden.
void SetUpPreview(CursorObject& tool);

// A touch of the cursor finger that began this frame, or Click, RightTrigger or AButton pressed.
bool Pressed(const CursorObject& tool);
// A touch that ended this frame, or one of the three controls released.
bool Released(const CursorObject& tool);
// A touch held (moving or still), or one of the three controls held.
bool Held(const CursorObject& tool);
// False in touch mode with no finger down or no cursor finger.
bool PointerPresent(const CursorObject& tool);
// The cursor's adjusted position (its sprite's), else its position.
engine::Vector2 AdjustedPos(const CursorObject& tool);

}  // namespace held_tool_view
