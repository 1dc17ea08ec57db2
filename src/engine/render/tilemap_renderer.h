#pragma once
// Draws the Tilemap on the same object: only the cells the camera sees, each tile's sprite
// with its pivot at the cell's anchor, tinted by the map's colour times the tile's.
#include "engine/render/render_component.h"

namespace engine {

class Tilemap;

class TilemapRenderer : public RenderComponent {
  public:
    Bounds bounds() const override;
    void CollectDraws(DrawList& list, const DrawContext& context) override;
};

}  // namespace engine
