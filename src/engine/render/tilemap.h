#pragma once
// A grid of tiles, each a sprite (usually cut from one sheet) with its own colour, on cells of
// `cellSize` world units; cell (0, 0) has its bottom-left corner at the object's origin and y
// grows upwards. In scene files `tiles` lists sheet sprite indices row by row from the bottom
// row of the `origin`/`size` block (-1 for an empty cell); code places sprites with SetTile.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/scene/map_limits.h"

namespace engine {

class Sprite;
class SpriteSheet;

class Tilemap : public Component {
  public:
    // The most cells one tile map holds (its whole block, empty cells included). Map readers
    // refuse larger layers, so a map they accept always fits.
    static constexpr long long kMaxCells = kMaxTilemapCells;

    std::shared_ptr<SpriteSheet> sheet;
    Vector2Int origin;       // first cell of the `tiles` block
    Vector2Int size;         // width and height of the `tiles` block
    std::vector<int> tiles;  // sheet indices, bottom row first; -1 = empty
    Vector2 cellSize{1, 1};
    Vector2 tileAnchor{0.5f, 0.5f};  // where in its cell a tile's pivot sits
    Color color = Color::white();    // tints every tile

    void Awake() override;

    void SetTile(Vector2Int cell, std::shared_ptr<Sprite> sprite);
    std::shared_ptr<Sprite> GetTile(Vector2Int cell) const;
    bool HasTile(Vector2Int cell) const { return GetTile(cell) != nullptr; }
    void SetColor(Vector2Int cell, Color c);
    Color GetColor(Vector2Int cell) const;
    void ClearAllTiles();
    int tileCount() const;

    // The block of cells that may hold tiles (min corner and size).
    Vector2Int cellMin() const { return min_; }
    Vector2Int cellCount() const { return count_; }

    Vector3 CellToWorld(Vector2Int cell) const;  // the cell's bottom-left corner
    Vector3 GetCellCenterWorld(Vector2Int cell) const;
    Vector2Int WorldToCell(Vector3 world) const;

    // Calls f(cell, sprite, colour) for every tile in the inclusive block [from, to].
    template <class F>
    void ForEachTile(Vector2Int from, Vector2Int to, F&& f) const {
        int x0 = from.x > min_.x ? from.x : min_.x, y0 = from.y > min_.y ? from.y : min_.y;
        int x1 = to.x < min_.x + count_.x - 1 ? to.x : min_.x + count_.x - 1;
        int y1 = to.y < min_.y + count_.y - 1 ? to.y : min_.y + count_.y - 1;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (const Cell* c = At({x, y}); c && c->sprite)
                    f(Vector2Int{x, y}, *c->sprite, c->color);
    }

    // Changes on every edit (colliders rebuild when it does).
    uint32_t version() const { return version_; }

  private:
    struct Cell {
        std::shared_ptr<Sprite> sprite;
        Color color = Color::white();
    };
    Cell* At(Vector2Int cell);
    const Cell* At(Vector2Int cell) const;
    // Makes room for the block [from, to]; false (logged once) when it would pass kMaxCells.
    bool Grow(Vector2Int from, Vector2Int to);

    // The block that may hold tiles, inside the stored one, which keeps spare room on each side
    // it grew towards so that filling a map cell by cell copies it only a few times.
    Vector2Int min_;
    Vector2Int count_;
    Vector2Int storeMin_;
    Vector2Int storeCount_;
    std::vector<Cell> cells_;
    uint32_t version_ = 0;
    bool toldFull_ = false;
};

}  // namespace engine
