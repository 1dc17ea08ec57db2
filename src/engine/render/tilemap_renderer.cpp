/*
 * Turns a tile map into textured quads for the draw list, in two stages. QuadsOf builds
 * world-space quads for the whole map and caches them with a table of row offsets. CollectDraws
 * refreshes that cache, narrows the camera's view to a range of cells, and uses the table to reach
 * the tiles in it. The quads come row by row with x ascending, and both the table and the binary
 * search depend on that order.
 */
#include "engine/render/tilemap_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/object/transform.h"
#include "engine/render/sprite.h"
#include "engine/render/tilemap.h"

namespace engine {

const TilemapRenderer::Quads& TilemapRenderer::QuadsOf(const Tilemap& map) const {
    const Transform& t = transform();
    const uint64_t version = t.worldVersion();
    Quads& q = quads_;
    // Whatever affects the quads has to be part of this key. Tiles hold a bare pointer to their
    // sprite, which the map's cells own; replacing a tile changes the map's version, so the old
    // pointers are discarded here before they are used again.
    if (q.valid && q.mapId == map.GetInstanceID() && q.mapVersion == map.version() &&
        q.transformVersion == version && q.cellSize == map.cellSize &&
        q.tileAnchor == map.tileAnchor && q.color == map.color)
        return q;
    q.valid = true;
    q.mapId = map.GetInstanceID();
    q.mapVersion = map.version();
    q.transformVersion = version;
    q.cellSize = map.cellSize;
    q.tileAnchor = map.tileAnchor;
    q.color = map.color;

    const Matrix4x4& m = t.localToWorldMatrix();
    q.worldToLocal = m.inverse();
    // With no rotation or shear between x and y, a view rectangle maps to a rectangle of cells.
    // CollectDraws crops only in that case and otherwise walks the whole block.
    q.axisAligned = m.at(0, 1) == 0 && m.at(1, 0) == 0;
    q.min = map.cellMin();
    q.count = map.cellCount();
    q.tiles.clear();
    q.rowStarts.assign(static_cast<size_t>(std::max(q.count.y, 0)) + 1, 0);
    if (q.count.x == 0) {
        q.bounds = {t.position(), {}};
        return q;
    }

    const Vector2Int mn = q.min;
    const Vector2Int mx{mn.x + q.count.x, mn.y + q.count.y};
    // mx is one past the last cell, so its bottom-left corner is the block's far corner. All four
    // corners are needed because a rotated map may reach furthest at any of them.
    Bounds all{map.CellToWorld(mn), {}};
    all.Encapsulate(map.CellToWorld(mx));
    all.Encapsulate(map.CellToWorld({mn.x, mx.y}));
    all.Encapsulate(map.CellToWorld({mx.x, mn.y}));
    // Tiles larger than their cell reach beyond the block.
    all.Expand(std::max(map.cellSize.x, map.cellSize.y) * 2);
    q.bounds = all;

    const Color tint = map.color;
    // The last row whose start is recorded. Empty rows get the same offset as the next one: with
    // 2, 0 and 1 tiles in three rows, rowStarts ends up as 0, 2, 2, 3. The loop after ForEachTile
    // fills in the rows above the last tile.
    int row = 0;
    map.ForEachTile(mn, {mx.x - 1, mx.y - 1}, [&](Vector2Int cell, const Sprite& sprite, Color c) {
        const int r = cell.y - mn.y;
        while (row < r) q.rowStarts[static_cast<size_t>(++row)] = static_cast<uint32_t>(q.tiles.size());
        Bounds b = sprite.bounds();
        // For cell (2, 1) with unit cells and anchor (0.5, 0.5) this is (2.5, 1.5); a sprite
        // reaching 0.5 each way from its pivot then covers (2, 1) to (3, 2).
        Vector2 anchor{(cell.x + map.tileAnchor.x) * map.cellSize.x,
                       (cell.y + map.tileAnchor.y) * map.cellSize.y};
        Vector2 lo = anchor + Vector2(b.min()), hi = anchor + Vector2(b.max());
        const Vector2 local[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
        const Rect uv = sprite.uv();
        const float us[4] = {uv.xMin(), uv.xMax(), uv.xMax(), uv.xMin()};
        const float vs[4] = {uv.yMin(), uv.yMin(), uv.yMax(), uv.yMax()};
        const uint32_t color = PackColor(tint * c);
        Tile& tile = q.tiles.emplace_back();
        tile.x = cell.x;
        tile.texture = sprite.texture().get();
        tile.sprite = &sprite;
        for (int i = 0; i < 4; ++i) {
            Vector3 w = m.MultiplyPoint(Vector3(local[i]));
            tile.vertices[i] = {w.x, w.y, us[i], vs[i], color};
        }
    });
    while (row < q.count.y) q.rowStarts[static_cast<size_t>(++row)] = static_cast<uint32_t>(q.tiles.size());
    return q;
}

Bounds TilemapRenderer::bounds() const {
    const Tilemap* map = GetComponent<Tilemap>();
    if (!map || map->cellCount().x == 0) return {transform().position(), {}};
    return QuadsOf(*map).bounds;
}

void TilemapRenderer::CollectDraws(DrawList& list, const DrawContext& context) {
    const Tilemap* map = GetComponent<Tilemap>();
    if (!map || map->cellCount().x == 0) return;
    const Quads& q = QuadsOf(*map);
    if (!context.Visible(q.bounds)) return;

    // The camera's view in cells, one cell of margin for tiles that overhang theirs.
    int x0 = q.min.x, y0 = q.min.y;
    int x1 = q.min.x + q.count.x - 1, y1 = q.min.y + q.count.y - 1;
    if (q.axisAligned) {
        auto toCell = [&](float x, float y) {
            Vector3 local = q.worldToLocal.MultiplyPoint({x, y, 0});
            return Vector2Int{static_cast<int>(std::floor(local.x / map->cellSize.x)),
                              static_cast<int>(std::floor(local.y / map->cellSize.y))};
        };
        Vector2Int a = toCell(context.view.xMin(), context.view.yMin());
        Vector2Int b = toCell(context.view.xMax(), context.view.yMax());
        // A negative scale can swap the two corners, hence the min and max. In a block spanning x
        // 0 to 99, a view over cells 10 to 20 gives 9 to 21 with the margin.
        x0 = std::max(x0, std::min(a.x, b.x) - 1);
        y0 = std::max(y0, std::min(a.y, b.y) - 1);
        x1 = std::min(x1, std::max(a.x, b.x) + 1);
        y1 = std::min(y1, std::max(a.y, b.y) + 1);
    }

    const Texture* current = nullptr;
    DrawItem* item = nullptr;
    int sub = 0;
    for (int y = y0; y <= y1; ++y) {
        const size_t r = static_cast<size_t>(y - q.min.y);
        auto first = q.tiles.begin() + q.rowStarts[r], last = q.tiles.begin() + q.rowStarts[r + 1];
        // Skips the tiles left of the view by binary search, and the loop stops at the first one
        // past its right edge.
        first = std::lower_bound(first, last, x0, [](const Tile& t, int x) { return t.x < x; });
        for (auto it = first; it != last && it->x <= x1; ++it) {
            // One item per run of tiles on the same texture.
            if (!item || it->texture != current) {
                current = it->texture;
                // Runs carry on across rows, and textures A, A, B, A make three items. The rising
                // sub value gives each its own place in the sort key.
                item = &list.BeginItem(sortKey(sub++), current, drawMaterial());
                item->color = map->color;
                item->sprite = it->sprite;
                Stamp(*item);
            }
            list.AppendQuad(*item, it->vertices);
        }
    }
}

}  // namespace engine
