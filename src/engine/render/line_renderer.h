#pragma once
// A strip through `positions` (world space, or the object's local space when useWorldSpace is
// off), its width and colour blended from start to end along its length. The texture is the
// material's "_MainTex" (white without one): stretched once along the line, or repeated once
// per world unit in Tile mode (give the texture Repeat wrapping).
#include <vector>

#include "engine/render/render_component.h"

namespace engine {

class LineRenderer : public RenderComponent {
  public:
    std::vector<Vector3> positions;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    bool useWorldSpace = true;
    LineTextureMode textureMode = LineTextureMode::Stretch;

    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int count) {
        positions.resize(static_cast<size_t>(count < 0 ? 0 : count));
    }
    void SetPosition(int index, Vector3 p);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> points) { positions = std::move(points); }

    Bounds bounds() const override;
    void CollectDraws(DrawList& list, const DrawContext& context) override;

  private:
    std::vector<Vector2> WorldPoints() const;
};

}  // namespace engine
