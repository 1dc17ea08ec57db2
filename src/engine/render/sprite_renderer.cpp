/*
 * Turns a sprite and its transform into textured quads for the draw list. LocalRect() gives the
 * covered area around the pivot, ToWorld() mirrors and transforms it, and BoundsOf() boxes the
 * result for culling. Simple mode adds one quad; Tiled mode puts all its quads into a single draw
 * item.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/object/transform.h"
#include "engine/render/sprite.h"

namespace engine {

namespace {
// Maximum tiles one tiled renderer emits, so a huge size can't stall a frame.
constexpr int kMaxTiles = 4096;

// Mirrors about the pivot, which is local x = 0 or y = 0. A rect from x -0.25 to 0.75 flipped in x
// gets corners at 0.25 and -0.75, in the same order, so each corner keeps its own texture
// coordinate.
void ToWorld(const Matrix4x4& m, Rect local, bool flipX, bool flipY, Vector2 (&out)[4]) {
    float x0 = local.xMin(), x1 = local.xMax(), y0 = local.yMin(), y1 = local.yMax();
    if (flipX) x0 = -x0, x1 = -x1;
    if (flipY) y0 = -y0, y1 = -y1;
    const Vector2 corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    for (int i = 0; i < 4; ++i) out[i] = m.MultiplyPoint(Vector3(corners[i]));
}

Bounds BoundsOf(const Vector2 (&c)[4], float z) {
    Vector2 mn = c[0], mx = c[0];
    for (const Vector2& p : c) {
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    return Bounds::FromMinMax({mn.x, mn.y, z}, {mx.x, mx.y, z});
}

}  // namespace

Rect SpriteRenderer::LocalRect() const {
    if (!sprite) return {};
    if (drawMode == SpriteDrawMode::Tiled) {
        Vector2 p = sprite->pivot();
        // Size (4, 2) with pivot (0.5, 0) gives a rect from (-2, 0) to (2, 2).
        return {-size.x * p.x, -size.y * p.y, size.x, size.y};
    }
    Bounds b = sprite->bounds();
    return {b.min().x, b.min().y, b.size().x, b.size().y};
}

// Without a sprite the local rect is empty and the box shrinks to a point.
Bounds SpriteRenderer::bounds() const {
    const Matrix4x4& m = transform().localToWorldMatrix();
    Vector2 c[4];
    ToWorld(m, LocalRect(), flipX, flipY, c);
    return BoundsOf(c, transform().position().z);
}

void SpriteRenderer::CollectDraws(DrawList& list, const DrawContext& context) {
    if (!sprite) return;
    if (drawMode == SpriteDrawMode::Tiled) {
        CollectTiled(list, context);
        return;
    }
    const Matrix4x4& m = transform().localToWorldMatrix();
    Vector2 c[4];
    ToWorld(m, LocalRect(), flipX, flipY, c);
    if (!context.Visible(BoundsOf(c, 0))) return;
    // Flipping moves the corners, not the uvs: the picture mirrors with them.
    DrawItem& item =
        list.AddQuad(sortKey(), sprite->texture().get(), drawMaterial(), c, sprite->uv(), color);
    item.sprite = sprite.get();
    Stamp(item);
}

void SpriteRenderer::CollectTiled(DrawList& list, const DrawContext& context) {
    const Rect area = LocalRect();
    const Vector2 tile = sprite->size();
    // The sizes are divisors below, and an empty or negative area has nothing to fill.
    if (tile.x <= 0 || tile.y <= 0 || area.width <= 0 || area.height <= 0) return;
    const Matrix4x4& m = transform().localToWorldMatrix();
    {
        // Culls the whole area at once; single tiles are not tested.
        Vector2 c[4];
        ToWorld(m, area, flipX, flipY, c);
        if (!context.Visible(BoundsOf(c, 0))) return;
    }
    // The small subtraction keeps rounding from adding a sliver tile: a ratio of 3.00001 gives 3
    // columns, while 2.5 still gives 3, the last one half wide.
    const int cols = static_cast<int>(std::ceil(area.width / tile.x - 1e-4f));
    const int rows = static_cast<int>(std::ceil(area.height / tile.y - 1e-4f));
    // Over the limit nothing is drawn, not a part of the area. The product is taken in long long
    // so that it cannot overflow int.
    if (static_cast<long long>(cols) * rows > kMaxTiles) return;
    DrawItem& item = list.BeginItem(sortKey(), sprite->texture().get(), drawMaterial());
    item.sprite = sprite.get();
    item.color = color;
    Stamp(item);
    const uint32_t packed = PackColor(color);
    const Rect uv = sprite->uv();
    // Tiles start at the area's bottom-left corner; the last row and column are cut short.
    for (int r = 0; r < rows; ++r)
        for (int col = 0; col < cols; ++col) {
            float x0 = area.x + col * tile.x, y0 = area.y + r * tile.y;
            float w = std::min(tile.x, area.xMax() - x0), h = std::min(tile.y, area.yMax() - y0);
            // The texture coordinates shrink with the tile, so a cut tile shows the left or bottom
            // part of the picture at its normal scale instead of squeezing it.
            Rect part{uv.x, uv.y, uv.width * (w / tile.x), uv.height * (h / tile.y)};
            Vector2 c[4];
            ToWorld(m, Rect{x0, y0, w, h}, flipX, flipY, c);
            list.AppendQuad(item, c, part, packed);
        }
}

}  // namespace engine
