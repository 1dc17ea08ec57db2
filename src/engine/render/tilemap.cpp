/*
 * Stores sprites and colours in one dense array that covers a rectangle of cells and grows as
 * tiles are placed. Two rectangles describe it: the block (min_, count_) bounds what callers can
 * reach, and the store (storeMin_, storeCount_) around it gives the array's layout. Lookups go
 * through At, which checks against the block and indexes by the store, and SetTile calls Grow when
 * At finds nothing. Awake feeds the listed sheet indices through the same path, and edits raise
 * version_ so that users of the map can notice them.
 */
#include "engine/render/tilemap.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/object/transform.h"
#include "engine/platform/log.h"
#include "engine/platform/log_value.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_sheet.h"

namespace engine {

void Tilemap::Awake() {
    // Cells that already exist, for example placed by code before Awake, win over the list.
    if (tiles.empty() || !cells_.empty()) return;
    if (!sheet) {
        Log::Error("Tilemap on \"" + LogValue(gameObject().name) +
                   "\": tiles listed without a sheet");
        return;
    }
    // A sheet that failed to load said so once already.
    if (sheet->broken()) return;
    // Room for every listed tile at once, so a full map is one allocation, not one per row.
    const int sprites = static_cast<int>(sheet->sprites().size());
    // The bounds start inverted, so if no listed tile is usable lo.x stays above hi.x and Grow is
    // skipped below.
    Vector2Int lo{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
    Vector2Int hi{std::numeric_limits<int>::min(), std::numeric_limits<int>::min()};
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            size_t i =
                static_cast<size_t>(y) * static_cast<size_t>(size.x) + static_cast<size_t>(x);
            if (i >= tiles.size()) break;
            // Indices the sheet lacks don't widen the block; the second pass counts and reports
            // them.
            if (tiles[i] < 0 || tiles[i] >= sprites) continue;
            lo = {std::min(lo.x, x), std::min(lo.y, y)};
            hi = {std::max(hi.x, x), std::max(hi.y, y)};
        }
    // With origin (2, 3) and usable tiles spanning (0, 0) to (4, 1), this reserves cells (2, 3) to
    // (6, 4). The SetTile calls below then find their cells present and don't grow again.
    if (lo.x <= hi.x &&
        !Grow({origin.x + lo.x, origin.y + lo.y}, {origin.x + hi.x, origin.y + hi.y}))
        return;
    int missing = 0, firstMissing = 0;
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            size_t i =
                static_cast<size_t>(y) * static_cast<size_t>(size.x) + static_cast<size_t>(x);
            if (i >= tiles.size()) break;
            int index = tiles[i];
            if (index < 0) continue;
            if (index >= static_cast<int>(sheet->sprites().size())) {
                // Bad indices are gathered into one message that names the first and counts the
                // rest, rather than one message per tile.
                if (missing++ == 0) firstMissing = index;
                continue;
            }
            SetTile({origin.x + x, origin.y + y}, sheet->sprites()[static_cast<size_t>(index)]);
        }
    if (missing > 0)
        Log::Error("Tilemap on \"" + LogValue(gameObject().name) + "\": tile " +
                   std::to_string(firstMissing) +
                   (missing == 1 ? " is" : " and " + std::to_string(missing - 1) + " more are") +
                   " not in " + sheet->path());
}

Tilemap::Cell* Tilemap::At(Vector2Int c) {
    using Wide = long long;
    // The differences are taken in long long because two far-apart int coordinates can overflow an
    // int. On an empty map count_ is zero, so this rejects every cell.
    if (c.x < min_.x || c.y < min_.y || Wide{c.x} - min_.x >= count_.x ||
        Wide{c.y} - min_.y >= count_.y)
        return nullptr;
    const size_t x = static_cast<size_t>(c.x - storeMin_.x);
    const size_t y = static_cast<size_t>(c.y - storeMin_.y);
    // With the store starting at (-2, 0) and 8 cells wide, cell (1, 2) has index 2 * 8 + 3 = 19.
    return &cells_[y * static_cast<size_t>(storeCount_.x) + x];
}

const Tilemap::Cell* Tilemap::At(Vector2Int c) const {
    return const_cast<Tilemap*>(this)->At(c);
}

bool Tilemap::Grow(Vector2Int from, Vector2Int to) {
    using Wide = long long;
    const bool empty = count_.x == 0;
    // The block that may hold tiles, with the new cells.
    const Wide lox = empty ? from.x : std::min<Wide>(min_.x, from.x);
    const Wide loy = empty ? from.y : std::min<Wide>(min_.y, from.y);
    const Wide hix = empty ? to.x : std::max<Wide>(Wide{min_.x} + count_.x - 1, to.x);
    const Wide hiy = empty ? to.y : std::max<Wide>(Wide{min_.y} + count_.y - 1, to.y);
    // The cap applies to the whole rectangle, not to the tiles in it: a 10 x 10 block that takes
    // in a cell 10 columns past its right edge becomes 20 x 10, or 200 cells. Nothing has changed
    // yet at this point, so a refusal leaves the map as it was.
    if ((hix - lox + 1) * (hiy - loy + 1) > kMaxCells) {
        if (!toldFull_)
            Log::Error("Tilemap on \"" + LogValue(gameObject().name) + "\": cell (" +
                       std::to_string(to.x) + ", " + std::to_string(to.y) +
                       ") is too far from the others (a tile map holds at most " +
                       std::to_string(kMaxCells) + " cells); further such cells are left out");
        toldFull_ = true;
        return false;
    }
    const Wide storeHiX = Wide{storeMin_.x} + storeCount_.x - 1;
    const Wide storeHiY = Wide{storeMin_.y} + storeCount_.y - 1;
    // The spare room already covers the new block, so only its bounds move. The cells it takes in
    // are still default ones, with no sprite and white.
    if (!empty && lox >= storeMin_.x && loy >= storeMin_.y && hix <= storeHiX && hiy <= storeHiY) {
        min_ = {static_cast<int>(lox), static_cast<int>(loy)};
        count_ = {static_cast<int>(hix - lox + 1), static_cast<int>(hiy - loy + 1)};
        return true;
    }
    // Spare room on each side that had to grow, as much as the block already spans, so a map
    // filled cell by cell is copied a logarithmic number of times. Near the cap the spare room
    // shrinks until the store fits.
    Wide slo_x = lox, slo_y = loy, shi_x = hix, shi_y = hiy;
    // The first growth allocates exactly the requested block, which suits Awake's single large
    // request; spare room starts with the second.
    if (!empty) {
        const Wide w = hix - lox + 1, h = hiy - loy + 1;
        Wide left = lox < storeMin_.x ? w : 0, right = hix > storeHiX ? w : 0;
        Wide down = loy < storeMin_.y ? h : 0, up = hiy > storeHiY ? h : 0;
        const Wide intMin = std::numeric_limits<int>::min();
        const Wide intMax = std::numeric_limits<int>::max();
        for (;;) {
            // Take a store and block both spanning x 0 to 3, and add x = 4. The block is now 5
            // wide, so right is 5 and shi_x becomes 9; cells 5 to 9 then fit without another copy.
            // Sides that didn't need to grow keep their old edge.
            slo_x = std::max(std::min<Wide>(lox - left, storeMin_.x), intMin);
            slo_y = std::max(std::min<Wide>(loy - down, storeMin_.y), intMin);
            shi_x = std::min(std::max(hix + right, storeHiX), intMax);
            shi_y = std::min(std::max(hiy + up, storeHiY), intMax);
            if ((shi_x - slo_x + 1) * (shi_y - slo_y + 1) <= kMaxCells) break;
            // Halving brings the spare room down to zero, so the loop ends here at the latest. The
            // bare block is known to fit, since it passed the cap check above.
            if (left + right + down + up == 0) {  // the old store's spare room alone is too much
                slo_x = lox, slo_y = loy, shi_x = hix, shi_y = hiy;
                break;
            }
            left /= 2, right /= 2, down /= 2, up /= 2;
        }
    }
    const Vector2Int nMin{static_cast<int>(slo_x), static_cast<int>(slo_y)};
    const Vector2Int nCount{static_cast<int>(shi_x - slo_x + 1),
                            static_cast<int>(shi_y - slo_y + 1)};
    std::vector<Cell> grown(static_cast<size_t>(nCount.x) * static_cast<size_t>(nCount.y));
    // At still reads the old min_, storeMin_ and storeCount_ here, so those members must not
    // change until the loop has moved every cell across.
    for (int y = 0; y < count_.y; ++y)
        for (int x = 0; x < count_.x; ++x) {
            const Vector2Int cell{min_.x + x, min_.y + y};
            const size_t to_i =
                static_cast<size_t>(cell.y - nMin.y) * static_cast<size_t>(nCount.x) +
                static_cast<size_t>(cell.x - nMin.x);
            grown[to_i] = std::move(*At(cell));
        }
    cells_ = std::move(grown);
    storeMin_ = nMin;
    storeCount_ = nCount;
    min_ = {static_cast<int>(lox), static_cast<int>(loy)};
    count_ = {static_cast<int>(hix - lox + 1), static_cast<int>(hiy - loy + 1)};
    return true;
}

void Tilemap::SetTile(Vector2Int cell, std::shared_ptr<Sprite> sprite) {
    // Clearing a cell outside the block returns early, so erasing doesn't enlarge the map.
    if (!sprite && !At(cell)) return;
    if (!At(cell) && !Grow(cell, cell)) return;
    // The cell is looked up again because Grow may have replaced the array.
    if (Cell* c = At(cell)) {
        // The cell's colour is left alone, so a new sprite inherits the one set earlier.
        c->sprite = std::move(sprite);
        ++version_;
    }
}

std::shared_ptr<Sprite> Tilemap::GetTile(Vector2Int cell) const {
    const Cell* c = At(cell);
    return c ? c->sprite : nullptr;
}

void Tilemap::SetColor(Vector2Int cell, Color color) {
    // Colours are kept for empty cells inside the block but dropped outside it, so place a tile
    // before colouring it.
    if (Cell* c = At(cell)) {
        c->color = color;
        ++version_;
    }
}

Color Tilemap::GetColor(Vector2Int cell) const {
    const Cell* c = At(cell);
    return c ? c->color : Color::white();
}

void Tilemap::ClearAllTiles() {
    cells_.clear();
    min_ = {};
    count_ = {};
    storeMin_ = {};
    storeCount_ = {};
    // The version keeps counting up rather than restarting, so a cache built before the clear
    // can't match by chance.
    ++version_;
}

int Tilemap::tileCount() const {
    // Spare cells outside the block are always empty.
    return static_cast<int>(std::count_if(cells_.begin(), cells_.end(),
                                          [](const Cell& c) { return c.sprite != nullptr; }));
}

Vector3 Tilemap::CellToWorld(Vector2Int cell) const {
    return transform().TransformPoint({cell.x * cellSize.x, cell.y * cellSize.y, 0});
}

Vector3 Tilemap::GetCellCenterWorld(Vector2Int cell) const {
    return transform().TransformPoint(
        {(cell.x + 0.5f) * cellSize.x, (cell.y + 0.5f) * cellSize.y, 0});
}

Vector2Int Tilemap::WorldToCell(Vector3 world) const {
    Vector3 local = transform().InverseTransformPoint(world);
    // floor, unlike a plain cast, rounds towards minus infinity: with cells 1 wide, local x -0.5
    // belongs to cell -1, where a cast would give 0.
    return {static_cast<int>(std::floor(local.x / cellSize.x)),
            static_cast<int>(std::floor(local.y / cellSize.y))};
}

}  // namespace engine
