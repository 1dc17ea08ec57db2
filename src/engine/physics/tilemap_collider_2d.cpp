/*
 * Keeps a grid of cells and turns its solid ones into box polygons for the collider's local shape.
 * SetGrid stores the grid and reports the change, and BuildLocalShape merges the cells afresh each
 * time it runs.
 */
#include "engine/physics/tilemap_collider_2d.h"

namespace engine {

void TilemapCollider2D::SetGrid(int width, int height, const std::vector<uint8_t>& solid,
                                Vector2 cellSize, Vector2 origin) {
    width_ = width > 0 ? width : 0;
    height_ = height > 0 ? height : 0;
    cells_.assign(solid.begin(), solid.end());
    for (int& c : cells_) c = c != 0;
    cellSize_ = cellSize;
    origin_ = origin;
    // Comes last, once every grid member holds its new value.
    MarkShapeChanged();
}

bool TilemapCollider2D::IsSolid(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    size_t i = static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
    return i < cells_.size() && cells_[i] != 0;
}

std::vector<CellRect> TilemapCollider2D::mergedCells() const {
    std::vector<uint8_t> solid(cells_.size());
    // Compared with zero, not narrowed: a cell of 256 cut to a byte would read as empty.
    for (size_t i = 0; i < cells_.size(); ++i) solid[i] = cells_[i] != 0;
    return MergeSolidCells(width_, height_, solid);
}

void TilemapCollider2D::BuildLocalShape(LocalShape& out) const {
    Vector2 base = origin_ + offset();
    for (const CellRect& r : mergedCells()) {
        // Cell units become lengths here: with base (0, 0) and cell size 0.5, a rectangle at x = 2
        // of width 3 spans 1 to 2.5.
        Vector2 lo{base.x + static_cast<float>(r.x) * cellSize_.x,
                   base.y + static_cast<float>(r.y) * cellSize_.y};
        Vector2 hi{lo.x + static_cast<float>(r.width) * cellSize_.x,
                   lo.y + static_cast<float>(r.height) * cellSize_.y};
        ConvexPart box;
        box.count = 4;
        box.points[0] = lo;
        box.points[1] = {hi.x, lo.y};
        box.points[2] = hi;
        box.points[3] = {lo.x, hi.y};
        out.polygons.push_back(box);
    }
}

}  // namespace engine
