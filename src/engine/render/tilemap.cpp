#include "engine/render/tilemap.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/object/transform.h"
#include "engine/platform/log.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_sheet.h"

namespace engine {

namespace {
// A typo in a coordinate should not allocate gigabytes.
constexpr long long kMaxCells = 4 * 1024 * 1024;
}  // namespace

void Tilemap::Awake() {
    if (tiles.empty() || !cells_.empty()) return;
    if (!sheet) {
        Log::Error("Tilemap on \"" + gameObject().name + "\": tiles listed without a sheet");
        return;
    }
    // A sheet that failed to load said so once already.
    if (sheet->broken()) return;
    int missing = 0, firstMissing = 0;
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            size_t i =
                static_cast<size_t>(y) * static_cast<size_t>(size.x) + static_cast<size_t>(x);
            if (i >= tiles.size()) break;
            int index = tiles[i];
            if (index < 0) continue;
            if (index >= static_cast<int>(sheet->sprites().size())) {
                if (missing++ == 0) firstMissing = index;
                continue;
            }
            SetTile({origin.x + x, origin.y + y}, sheet->sprites()[static_cast<size_t>(index)]);
        }
    if (missing > 0)
        Log::Error("Tilemap on \"" + gameObject().name + "\": tile " + std::to_string(firstMissing) +
                   (missing == 1 ? " is" : " and " + std::to_string(missing - 1) + " more are") +
                   " not in " + sheet->path());
}

Tilemap::Cell* Tilemap::At(Vector2Int c) {
    int x = c.x - min_.x, y = c.y - min_.y;
    if (x < 0 || y < 0 || x >= count_.x || y >= count_.y) return nullptr;
    return &cells_[static_cast<size_t>(y) * static_cast<size_t>(count_.x) + static_cast<size_t>(x)];
}

const Tilemap::Cell* Tilemap::At(Vector2Int c) const {
    return const_cast<Tilemap*>(this)->At(c);
}

void Tilemap::Grow(Vector2Int c) {
    if (At(c)) return;
    Vector2Int mn = count_.x == 0 ? c : Vector2Int{std::min(min_.x, c.x), std::min(min_.y, c.y)};
    Vector2Int mx = count_.x == 0 ? c
                                  : Vector2Int{std::max(min_.x + count_.x - 1, c.x),
                                               std::max(min_.y + count_.y - 1, c.y)};
    Vector2Int n{mx.x - mn.x + 1, mx.y - mn.y + 1};
    if (static_cast<long long>(n.x) * n.y > kMaxCells) {
        Log::Error("Tilemap on \"" + gameObject().name + "\": cell (" + std::to_string(c.x) + ", " +
                   std::to_string(c.y) + ") is too far from the others");
        return;
    }
    std::vector<Cell> grown(static_cast<size_t>(n.x) * static_cast<size_t>(n.y));
    for (int y = 0; y < count_.y; ++y)
        for (int x = 0; x < count_.x; ++x) {
            int gx = min_.x + x - mn.x, gy = min_.y + y - mn.y;
            grown[static_cast<size_t>(gy) * n.x + gx] =
                std::move(cells_[static_cast<size_t>(y) * count_.x + x]);
        }
    cells_ = std::move(grown);
    min_ = mn;
    count_ = n;
}

void Tilemap::SetTile(Vector2Int cell, std::shared_ptr<Sprite> sprite) {
    if (!sprite && !At(cell)) return;
    Grow(cell);
    if (Cell* c = At(cell)) {
        c->sprite = std::move(sprite);
        ++version_;
    }
}

std::shared_ptr<Sprite> Tilemap::GetTile(Vector2Int cell) const {
    const Cell* c = At(cell);
    return c ? c->sprite : nullptr;
}

void Tilemap::SetColor(Vector2Int cell, Color color) {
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
    ++version_;
}

int Tilemap::tileCount() const {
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
    return {static_cast<int>(std::floor(local.x / cellSize.x)),
            static_cast<int>(std::floor(local.y / cellSize.y))};
}

}  // namespace engine
