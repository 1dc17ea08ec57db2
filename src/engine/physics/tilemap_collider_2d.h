#pragma once
// The solid cells of a tile grid as one collider, merged into as few boxes as the greedy merge
// finds. Cell (x, y) spans origin + (x, y) * cellSize to origin + (x + 1, y + 1) * cellSize in
// local space; row 0 is the bottom row.
#include <cstdint>
#include <vector>

#include "engine/physics/collider_2d.h"
#include "engine/physics/tile_merge.h"

namespace engine {

class TilemapCollider2D : public Collider2D {
  public:
    // `solid` is row-major (width × height, row 0 at the bottom); nonzero marks a solid cell.
    void SetGrid(int width, int height, const std::vector<uint8_t>& solid, Vector2 cellSize,
                 Vector2 origin);
    int width() const { return width_; }
    int height() const { return height_; }
    Vector2 cellSize() const { return cellSize_; }
    Vector2 origin() const { return origin_; }
    bool IsSolid(int x, int y) const;
    // The merged boxes in cell units.
    std::vector<CellRect> mergedCells() const;

  protected:
    void BuildLocalShape(LocalShape& out) const override;

  private:
    friend void RegisterPhysicsTypes();
    int width_ = 0;
    int height_ = 0;
    std::vector<int> cells_;  // 0 or 1, as scenes author them
    Vector2 cellSize_{1, 1};
    Vector2 origin_;
};

}  // namespace engine
