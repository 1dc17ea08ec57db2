#pragma once
// The fade and pixelate effect of scene changes, on the game manager's object. For now only the
// virtual resolutions that the game manager reads.
#include "engine/math/vector.h"
#include "engine/object/component.h"

class LevelTransitions : public engine::Component {
  public:
    // The game's full virtual resolution in pixels; the renderer and the camera keep it current.
    engine::Vector2 fullRes{341, 224};
    engine::Vector2 fullResWide{340, 224};
    engine::Vector2 fullResSquare{256, 224};
};
