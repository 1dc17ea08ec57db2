#pragma once
// Block-breaking boxes above and below an elevator: when the elevator has been blocked for a
// moment (by a placed block in its way), the box on the side it tries to move to is switched on
// so the block breaks. A broken elevator keeps both off.
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class BoxCollider2D;
}

class PlatformCushBoss;
class RaisableWall;

class MovingPlatformsCrushBlocks : public engine::Component {
  public:
    engine::Ref<RaisableWall> raiseableWall;
    engine::Ref<PlatformCushBoss> bossPlatform;
    engine::Ref<engine::BoxCollider2D> belowBox;
    engine::Ref<engine::BoxCollider2D> aboveBox;
    float timer = 0;
    float crushTime = 0.06f;

    MovingPlatformsCrushBlocks() = default;
    MovingPlatformsCrushBlocks(const MovingPlatformsCrushBlocks&) = default;

    void Start() override;
    void Update() override;

  private:
    void Boxes(bool below, bool above);
};
