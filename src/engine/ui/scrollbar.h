#pragma once
// A horizontal slider giving a value from 0 (left end) to 1 (right end). A press on its track
// grabs it and the value follows the pointer until the press ends, so a finger or the
// stick-driven cursor drags it as the mouse does; while the pointer rests on it, the D-pad or
// the arrow keys step it by `padStep`. `handle` is moved along the track to show the value.
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Scrollbar : public Component {
  public:
    float value = 0;
    Vector2 size{4, 0.5f};  // the track, centred on the object
    Ref<GameObject> handle;
    float padStep = 0.1f;
    bool dragging = false;
    bool hovered = false;

    void Start() override;
    void Update() override;

    void SetValue(float v);

  private:
    void PlaceHandle();
};

}  // namespace engine::ui
