#pragma once
// What the whip and rope tools need of the whip and the walkable rope they make from their
// templates. Those are level objects in a library built on this one; they implement these and the
// tools find them on the copy they made.
#include "engine/math/vector.h"

namespace engine {
class GameObject;
}

class CursorObject;

class ToolWhip {
  public:
    virtual ~ToolWhip() = default;
    // Takes the hook's length, minimum angle and release boosts (when it carries its settings),
    // points the camera at it, and holds it.
    virtual void AttachTo(engine::GameObject& hook) = 0;
    // The hero lets go and flies on; the whip is destroyed.
    virtual void Release() = 0;
};

class ToolRope {
  public:
    virtual ~ToolRope() = default;
    // The rope starts at `startPos` and runs `tool`'s frame step from its own while current.
    virtual void Begin(CursorObject& tool, engine::Vector2 startPos) = 0;
    // The rope stops being solid and destroys itself a little later.
    virtual void Release() = 0;
};
