#pragma once
// The D-pad (or the arrow keys) steps the pointer from one thing it can press to the next on
// screens that have no menu list to step through: the save slots, the world icons, the graphics
// choice. Each such thing is a PointerTarget; the cursor steps between the ready ones.
#include <span>

#include "engine/math/vector.h"

class PointerTarget {
  public:
    virtual ~PointerTarget() = default;
    // It can be pointed at and pressed now: shown, in view, not busy.
    virtual bool PointerTargetReady() const = 0;
    // Where the pointer stands to point at it, in world units.
    virtual engine::Vector2 PointerTargetPoint() const = 0;
    // The pointer at `pointer` is on it.
    virtual bool PointerTargetHas(engine::Vector2 pointer) const = 0;
};

namespace pointer_steps {

// The index of the point to step to from point `on` in direction `dir`: the nearest one that
// lies that way (within about 60 degrees of it, sideways distance counting double), or -1 when
// none does. From no point (`on` -1) any direction goes to the first point in reading order,
// the top one, the left one of a row.
int Step(std::span<const engine::Vector2> points, int on, engine::Vector2 dir);

// The main camera shows the point.
bool InView(engine::Vector2 point);

}  // namespace pointer_steps
