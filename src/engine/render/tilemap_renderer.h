#pragma once
// Draws the Tilemap on the same object: only the cells the camera sees, each tile's sprite
// with its pivot at the cell's anchor, tinted by the map's colour times the tile's. The tiles'
// quads are built once and kept until a tile, the map's placement fields or the transform
// change; a frame only copies the visible ones.
#include <cstdint>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/render/render_component.h"

namespace engine {

class Sprite;
class Tilemap;

class TilemapRenderer : public RenderComponent {
  public:
    Bounds bounds() const override;
    void CollectDraws(DrawList& list, const DrawContext& context) override;

  private:
    struct Tile {
        int x = 0;
        const Texture* texture = nullptr;
        const Sprite* sprite = nullptr;
        Vertex vertices[4];
    };
    // Derived state, never copied by Instantiate.
    struct Quads {
        Quads() = default;
        Quads(const Quads&) {}
        Quads& operator=(const Quads&) = delete;

        bool valid = false;
        int mapId = 0;
        uint32_t mapVersion = 0;
        uint64_t transformVersion = 0;
        Vector2 cellSize, tileAnchor;
        Color color;

        Bounds bounds;
        Matrix4x4 worldToLocal;
        bool axisAligned = false;
        Vector2Int min, count;
        std::vector<Tile> tiles;          // row by row from the bottom, left to right
        std::vector<uint32_t> rowStarts;  // count.y + 1 offsets into tiles
    };

    // The quads of `map`, rebuilt first when stale.
    const Quads& QuadsOf(const Tilemap& map) const;

    mutable Quads quads_;
};

}  // namespace engine
