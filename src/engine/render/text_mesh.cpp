/*
 * Lays text out as glyph quads in pixels and draws them with one item per font page. Layout()
 * caches the quads and the text size, and size(), bounds() and CollectDraws() each call it before
 * reading them. Position, scale and colour are applied afterwards, so moving or tinting a text
 * does not lay it out again.
 */
#include "engine/render/text_mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/object/transform.h"
#include "engine/render/font.h"
#include "engine/render/utf8_text.h"

namespace engine {

namespace {
constexpr float kPixelsPerUnit = 32;
}

void TextMesh::Layout() const {
    // The font is compared by address, so a change inside the same Font object does not trigger a
    // new layout.
    if (laidOutOnce_ && laidOut_ == text && laidOutFont_ == font.get() &&
        laidOutAlignment_ == alignment)
        return;
    laidOutOnce_ = true;
    laidOut_ = text;
    laidOutFont_ = font.get();
    laidOutAlignment_ = alignment;
    quads_.clear();
    sizePx_ = {};
    // The results were cleared above, so a text without a font has no quads and zero size.
    if (!font) return;
    const int lineHeight = font->lineHeight();
    // The first line's box hangs below the origin; its baseline is `ascent` pixels down.
    const int baseline = -font->ascent();
    int line = 0;
    int pen = 0;
    size_t lineFirstQuad = 0;
    auto finishLine = [&] {
        const float shift = alignment == TextAlignment::Left     ? 0.0f
                            : alignment == TextAlignment::Center ? -std::floor(pen / 2.0f)
                                                                 : -static_cast<float>(pen);
        for (size_t q = lineFirstQuad; q < quads_.size(); ++q) quads_[q].rect.x += shift;
        sizePx_.x = std::max(sizePx_.x, static_cast<float>(pen));
        lineFirstQuad = quads_.size();
        pen = 0;
    };
    for (char32_t c : DecodeUtf8(text)) {
        if (c == U'\n') {
            finishLine();
            ++line;
            continue;
        }
        if (c == U'\r') continue;
        const Font::Glyph& g = font->GetGlyph(c);
        // A glyph without a page has nothing to draw, but still moves the pen.
        if (g.page >= 0) {
            // The quad's bottom edge, with y pointing up. With ascent 12, top 10, height 8 and
            // line height 16, a glyph on the second line gets -12 + 10 - 8 - 16 = -26.
            const int y = baseline + g.top - g.height - line * lineHeight;
            quads_.push_back({g.page,
                              Rect{static_cast<float>(pen + g.left), static_cast<float>(y),
                                   static_cast<float>(g.width), static_cast<float>(g.height)},
                              g.uv});
        }
        pen += g.advance;
    }
    // The last line has no newline to close it.
    finishLine();
    // An empty text counts as one line, and a trailing newline adds another.
    sizePx_.y = static_cast<float>((line + 1) * lineHeight);
}

Vector2 TextMesh::size() const {
    Layout();
    return sizePx_ / kPixelsPerUnit;
}

Vector3 TextMesh::Origin() const {
    Vector3 p = transform().position();
    // floor, unlike truncation, snaps the same way on both sides of zero: x 1.04 becomes 33/32 =
    // 1.03125, and -0.01 becomes -1/32.
    return {std::floor(p.x * kPixelsPerUnit) / kPixelsPerUnit,
            std::floor(p.y * kPixelsPerUnit) / kPixelsPerUnit, p.z};
}

Bounds TextMesh::bounds() const {
    Layout();
    const Vector3 o = Origin();
    const Vector3 scale = transform().lossyScale();
    // The same rounding as in Layout(), applied to the widest line, so box and glyphs agree.
    const float left = alignment == TextAlignment::Left     ? 0.0f
                       : alignment == TextAlignment::Center ? -std::floor(sizePx_.x / 2.0f)
                                                            : -sizePx_.x;
    // From the top of the first line's box (the origin) to the bottom of the last.
    const float x0 = o.x + left / kPixelsPerUnit * scale.x;
    const float x1 = x0 + sizePx_.x / kPixelsPerUnit * scale.x;
    const float y0 = o.y - sizePx_.y / kPixelsPerUnit * scale.y;
    const float y1 = o.y;
    // A negative scale swaps the edges, so they are put in order again.
    return Bounds::FromMinMax({std::min(x0, x1), std::min(y0, y1), o.z},
                              {std::max(x0, x1), std::max(y0, y1), o.z});
}

void TextMesh::CollectDraws(DrawList& list, const DrawContext& context) {
    Layout();
    if (quads_.empty() || !font) return;
    if (!context.Visible(bounds())) return;
    const Vector3 o = Origin();
    const Vector3 scale = transform().lossyScale();
    const uint32_t packed = PackColor(color);
    // One item per atlas page.
    for (int page = 0; page < font->pageCount(); ++page) {
        DrawItem* item = nullptr;
        for (const Quad& q : quads_) {
            if (q.page != page) continue;
            // The item is opened at the first glyph found on the page, so pages this text does not
            // use add no empty items.
            if (!item) {
                item = &list.BeginItem(sortKey(page), font->page(page).get(), drawMaterial());
                item->color = color;
                Stamp(*item);
            }
            const float x0 = o.x + q.rect.x / kPixelsPerUnit * scale.x;
            const float x1 = o.x + q.rect.xMax() / kPixelsPerUnit * scale.x;
            const float y0 = o.y + q.rect.y / kPixelsPerUnit * scale.y;
            const float y1 = o.y + q.rect.yMax() / kPixelsPerUnit * scale.y;
            const Vector2 c[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
            list.AppendQuad(*item, c, q.uv, packed);
        }
    }
}

}  // namespace engine
