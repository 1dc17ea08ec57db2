#pragma once
// Draws a sprite at its object's transform, tinted by `color`, optionally mirrored, either
// once (Simple) or repeated to fill `size` world units around the pivot (Tiled).
#include <memory>

#include "engine/render/render_component.h"

namespace engine {

class Sprite;

class SpriteRenderer : public RenderComponent {
  public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vector2 size{1, 1};  // Tiled: the area to fill, in world units

    Bounds bounds() const override;
    void CollectDraws(DrawList& list, const DrawContext& context) override;

  private:
    // Local-space rectangle the sprite covers (before flips).
    Rect LocalRect() const;
    void CollectTiled(DrawList& list, const DrawContext& context);
};

}  // namespace engine
