#pragma once
// Solid tiles merged into few boxes, so a level's ground is a handful of broadphase leaves and
// rays see no seams between neighbouring tiles.
#include <cstdint>
#include <vector>

namespace engine {

struct CellRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const CellRect&) const = default;
};

// `solid` is row-major, row 0 at the bottom; cells beyond its size count as empty. Every solid
// cell lies in exactly one rectangle.
std::vector<CellRect> MergeSolidCells(int width, int height, const std::vector<uint8_t>& solid);

}  // namespace engine
