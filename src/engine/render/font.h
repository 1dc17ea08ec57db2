#pragma once
// A pixel font for text meshes: a chain of font faces read with FreeType (the first face that
// has a character draws it), rendered without smoothing into glyph atlases. Described by a small
// JSON file under assets/:
//
//   { "size": 12, "lineHeight": 13, "ascent": 10,
//     "faces": [ { "file": "/usr/share/fonts/opentype/terminus/terminus-normal.otb" },
//                { "file": "/usr/share/fonts/X11/misc/12x13ja.pcf.gz", "size": 13 } ] }
//
// `size` is the pixel size (a face may pick its own strike); bitmap-only faces use the strike of
// that size. `ascent` is the pixels from the top of a line to the baseline; `lineHeight` the
// pixels from one line to the next. The font files are the system's installed fonts: their
// paths must be absolute and lie under /usr/share/fonts/.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

class Texture;

class Font {
  public:
    struct Glyph {
        int page = -1;    // atlas page; -1: nothing to draw (a blank)
        Rect uv;          // in the page's texture, bottom-left origin
        int width = 0;    // pixels
        int height = 0;
        int left = 0;     // from the pen to the bitmap's left edge
        int top = 0;      // from the baseline up to the bitmap's top row
        int advance = 0;  // pixels to the next pen position
    };

    Font();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // On a fault returns null with `error` naming it.
    static std::shared_ptr<Font> Parse(std::string_view json, std::string& error);

    int size() const { return size_; }
    int lineHeight() const { return lineHeight_; }
    int ascent() const { return ascent_; }

    // The glyph of a code point; a character that no face has draws nothing and advances
    // half the size.
    const Glyph& GetGlyph(char32_t codePoint);
    // Whether one of the faces has the character.
    bool HasGlyph(char32_t codePoint) const;
    const std::shared_ptr<Texture>& page(int index) const { return pages_[index]; }
    int pageCount() const { return static_cast<int>(pages_.size()); }

  private:
    struct Face;
    Glyph Render(char32_t codePoint);
    bool Place(int width, int height, int& x, int& y);

    int size_ = 12;
    int lineHeight_ = 13;
    int ascent_ = 10;
    std::vector<std::unique_ptr<Face>> faces_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::vector<std::shared_ptr<Texture>> pages_;
    // Shelf packing on the last page, in pixels from its top-left corner.
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
};

}  // namespace engine
