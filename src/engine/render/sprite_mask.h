#pragma once
// Cuts the shape of a sprite into the stencil: renderers whose maskInteraction is
// VisibleInsideMask show only inside the union of the camera's masks, VisibleOutsideMask only
// outside. Texels with alpha at or below alphaCutoff are not part of the shape; the cut-off
// may change every frame.
#include <memory>

#include "engine/object/component.h"
#include "engine/object/scratch.h"

namespace engine {

class Sprite;
class DrawList;
struct DrawContext;

class SpriteMask : public Component {
  public:
    SpriteMask() = default;
    SpriteMask(const SpriteMask& other) = default;
    ~SpriteMask() override;

    std::shared_ptr<Sprite> sprite;
    float alphaCutoff = 0.2f;

    Bounds bounds() const;
    void CollectMask(DrawList& list, const DrawContext& context) const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    Scratch<bool> registered_;
};

}  // namespace engine
