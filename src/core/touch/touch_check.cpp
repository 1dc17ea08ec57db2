/*
 * Turns each newly begun touch into a world point and stops at the first hit; touches in other
 * phases are passed over.
 */
#include "core/touch/touch_check.h"

#include "core/touch/touch_input.h"

bool TouchCheck::CheckTouchInRadius(engine::Vector2 center, float radius) {
    for (const TouchRecord& t : touch_input::touches()) {
        if (t.phase != TouchPhase::Began) continue;
        // A touch exactly at the radius counts.
        if (engine::Vector2::Distance(touch_input::WorldPoint(t.position), center) <= radius)
            return true;
    }
    return false;
}

bool TouchCheck::CheckTouchInBounds(const engine::Bounds& bounds) {
    for (const TouchRecord& t : touch_input::touches())
        if (t.phase == TouchPhase::Began && bounds.Contains2D(touch_input::WorldPoint(t.position)))
            return true;
    return false;
}
