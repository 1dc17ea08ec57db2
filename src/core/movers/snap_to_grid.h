#pragma once
// Snaps the lower-left corner of the object's sprite down and left onto a pixel grid of snapTo
// pixels (at 32 pixels per unit). A layout aid: in play it removes itself unless continuousSnap
// asks it to keep snapping every frame.
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class SpriteRenderer;
}

class SnapToGrid : public engine::Component {
  public:
    int snapTo = 8;
    bool continuousSnap = false;

    void Start() override;
    void Update() override;
    void SnapPositionToGrid();

  private:
    engine::Vector2 spriteMin;
    engine::Vector2 minToPos;
    engine::Vector2 pixelPerfectMin;
    engine::Vector2 pixelPerfectOffset;
    engine::Ref<engine::SpriteRenderer> sr;
};
