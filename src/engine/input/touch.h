#pragma once
#include "engine/math/vector.h"

namespace engine {

// A touch is reported every frame from the one it began in to the one it ended (or was
// cancelled) in: began, then moved or stationary, then ended or cancelled, one phase per frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int fingerId = -1;  // stable while the finger is down; the lowest free id when it goes down
    TouchPhase phase = TouchPhase::Cancelled;
    Vector2 position;       // window pixels, bottom-left origin
    Vector2 deltaPosition;  // since the previous frame
};

}  // namespace engine
