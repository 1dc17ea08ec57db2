#include "engine/render/tilemap_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/object/transform.h"
#include "engine/render/sprite.h"
#include "engine/render/tilemap.h"

namespace engine {

Bounds TilemapRenderer::bounds() const {
    const Tilemap* map = GetComponent<Tilemap>();
    if (!map || map->cellCount().x == 0) return {transform().position(), {}};
    Vector2Int mn = map->cellMin();
    Vector2Int mx{mn.x + map->cellCount().x, mn.y + map->cellCount().y};
    Vector3 a = map->CellToWorld(mn), b = map->CellToWorld(mx);
    Vector3 c = map->CellToWorld({mn.x, mx.y}), d = map->CellToWorld({mx.x, mn.y});
    Bounds out{a, {}};
    out.Encapsulate(b);
    out.Encapsulate(c);
    out.Encapsulate(d);
    // Tiles larger than their cell reach beyond the block.
    out.Expand(std::max(map->cellSize.x, map->cellSize.y) * 2);
    return out;
}

void TilemapRenderer::CollectDraws(DrawList& list, const DrawContext& context) {
    const Tilemap* map = GetComponent<Tilemap>();
    if (!map || map->cellCount().x == 0) return;
    const Bounds all = bounds();
    if (!context.Visible(all)) return;

    // The camera's view in cells, one cell of margin for tiles that overhang theirs.
    const Matrix4x4& m = transform().localToWorldMatrix();
    Vector2Int from{INT32_MIN / 2, INT32_MIN / 2}, to{INT32_MAX / 2, INT32_MAX / 2};
    const bool axisAligned = m.at(0, 1) == 0 && m.at(1, 0) == 0;
    if (axisAligned) {
        Vector2Int a = map->WorldToCell({context.view.xMin(), context.view.yMin(), 0});
        Vector2Int b = map->WorldToCell({context.view.xMax(), context.view.yMax(), 0});
        from = {std::min(a.x, b.x) - 1, std::min(a.y, b.y) - 1};
        to = {std::max(a.x, b.x) + 1, std::max(a.y, b.y) + 1};
    }

    const Color tint = map->color;
    const Texture* current = nullptr;
    DrawItem* item = nullptr;
    int sub = 0;
    map->ForEachTile(from, to, [&](Vector2Int cell, const Sprite& sprite, Color color) {
        // One item per run of tiles on the same texture.
        if (!item || sprite.texture().get() != current) {
            current = sprite.texture().get();
            item = &list.BeginItem(sortKey(sub++), current, drawMaterial());
            item->color = tint;
            item->sprite = &sprite;
            Stamp(*item);
        }
        Bounds b = sprite.bounds();
        Vector2 anchor{(cell.x + map->tileAnchor.x) * map->cellSize.x,
                       (cell.y + map->tileAnchor.y) * map->cellSize.y};
        Vector2 mn = anchor + Vector2(b.min()), mx = anchor + Vector2(b.max());
        const Vector2 local[4] = {{mn.x, mn.y}, {mx.x, mn.y}, {mx.x, mx.y}, {mn.x, mx.y}};
        Vector2 c[4];
        for (int i = 0; i < 4; ++i) c[i] = m.MultiplyPoint(Vector3(local[i]));
        list.AppendQuad(*item, c, sprite.uv(), PackColor(tint * color));
    });
}

}  // namespace engine
