/*
 * Covers a grid's solid cells with rectangles that don't overlap. Cells are scanned row by row
 * from the bottom, and `taken` marks those already covered so that later rectangles skip them.
 */
#include "engine/physics/tile_merge.h"

#include <cstddef>

namespace engine {

std::vector<CellRect> MergeSolidCells(int width, int height, const std::vector<uint8_t>& solid) {
    std::vector<CellRect> out;
    if (width <= 0 || height <= 0) return out;
    const std::size_t w = static_cast<std::size_t>(width);
    std::vector<uint8_t> taken(w * static_cast<std::size_t>(height), 0);
    auto open = [&](int x, int y) {
        std::size_t i = static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x);
        // A short `solid` reads as empty instead of running past its end.
        return i < solid.size() && solid[i] != 0 && taken[i] == 0;
    };
    // Greedy: the longest run along the row, then as many rows up as carry the same run.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (!open(x, y)) continue;
            int run = 1;
            while (x + run < width && open(x + run, y)) ++run;
            int rows = 1;
            for (bool full = true; full && y + rows < height;) {
                // One closed cell rejects the whole row: three solid cells under two give a 3 by 1
                // and a 2 by 1 rectangle.
                for (int k = 0; k < run && full; ++k) full = open(x + k, y + rows);
                if (full) ++rows;
            }
            for (int r = 0; r < rows; ++r)
                for (int k = 0; k < run; ++k)
                    taken[static_cast<std::size_t>(y + r) * w + static_cast<std::size_t>(x + k)] =
                        1;
            out.push_back({x, y, run, rows});
            // The loop's own ++x then lands just past the run.
            x += run - 1;
        }
    return out;
}

}  // namespace engine
