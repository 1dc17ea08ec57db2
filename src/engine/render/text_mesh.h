#pragma once
// Draws a text in a Font at its object's transform, one texture pixel per 1/32 unit. The text's
// left edge is at the object's x (or its centre or right end, by `alignment`); the top of the
// first line's box is at the object's y, and further lines ("\n") go down by the font's line
// height. The origin is snapped down to the 1/32-unit pixel grid, so glyph pixels meet
// screen pixels whatever sub-pixel position the object has.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/render_component.h"

namespace engine {

class Font;

class TextMesh : public RenderComponent {
  public:
    std::string text;
    std::shared_ptr<Font> font;
    Color color = Color::white();
    TextAlignment alignment = TextAlignment::Left;

    // Width of the widest line and height of all lines, in world units.
    Vector2 size() const;
    Bounds bounds() const override;
    void CollectDraws(DrawList& list, const DrawContext& context) override;

  private:
    struct Quad {
        int page;
        Rect rect;  // pixels from the origin
        Rect uv;
    };
    // Lays the text out again when the text, font or alignment changed.
    void Layout() const;
    Vector3 Origin() const;

    mutable std::string laidOut_;
    mutable const Font* laidOutFont_ = nullptr;
    mutable bool laidOutOnce_ = false;
    mutable TextAlignment laidOutAlignment_ = TextAlignment::Left;
    mutable std::vector<Quad> quads_;
    mutable Vector2 sizePx_;
};

}  // namespace engine
