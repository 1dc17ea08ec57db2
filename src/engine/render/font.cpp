/*
 * Turns a JSON description into a chain of open FreeType faces, then draws characters into atlas
 * pages the first time each is asked for. Parsing is all or nothing: the first problem found fills
 * the error text and yields null. After that a lookup goes to the glyph cache and, on a miss,
 * through rendering, which takes room on the newest page and writes the pixels there.
 */
#include "engine/render/font.h"

#include <algorithm>

#include <ft2build.h>
#include FT_FREETYPE_H
#include <nlohmann/json.hpp>

#include "engine/render/texture.h"

namespace engine {

namespace {

constexpr int kPageSize = 512;
constexpr int kMaxSize = 256;
constexpr std::string_view kSystemFonts = "/usr/share/fonts/";

// Started on first use and shared by the fonts; a failed start is kept as null, not tried again.
// It is not shut down here, so a font destroyed late can still close its faces.
FT_Library Library() {
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) l = nullptr;
        return l;
    }();
    return lib;
}

}  // namespace

// Parse wraps the handle before its later checks, so an early return closes the faces opened so
// far.
struct Font::Face {
    FT_Face face = nullptr;
    ~Face() {
        if (face) FT_Done_Face(face);
    }
};

Font::Font() = default;
Font::~Font() = default;

std::shared_ptr<Font> Font::Parse(std::string_view text, std::string& error) {
    using nlohmann::json;
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "not a valid JSON object";
        return nullptr;
    }
    auto font = std::make_shared<Font>();
    // An absent key keeps the header's default and counts as success.
    auto readInt = [&](const char* key, int& out, int lo) {
        if (!doc.contains(key)) return true;
        if (!doc[key].is_number_integer() || doc[key].get<int>() < lo ||
            doc[key].get<int>() > kMaxSize) {
            error = std::string("\"") + key + "\" must be a whole number of pixels";
            return false;
        }
        out = doc[key].get<int>();
        return true;
    };
    if (!readInt("size", font->size_, 1) || !readInt("lineHeight", font->lineHeight_, 1) ||
        !readInt("ascent", font->ascent_, 0))
        return nullptr;
    if (!doc.contains("faces") || !doc["faces"].is_array() || doc["faces"].empty()) {
        error = "\"faces\" must list at least one font file";
        return nullptr;
    }
    if (!Library()) {
        error = "FreeType could not start";
        return nullptr;
    }
    const json& faces = doc["faces"];
    for (size_t i = 0; i < faces.size(); ++i) {
        const json& f = faces[i];
        const std::string where = "faces[" + std::to_string(i) + "]";
        if (!f.is_object() || !f.contains("file") || !f["file"].is_string()) {
            error = where + ": needs a \"file\"";
            return nullptr;
        }
        const std::string file = f["file"].get<std::string>();
        // Two dots in a row are refused anywhere, so a name like a..b.otb is turned down too.
        if (!file.starts_with(kSystemFonts) || file.find("..") != std::string::npos) {
            error = where + ": \"" + file + "\" is not under " + std::string(kSystemFonts);
            return nullptr;
        }
        int pixels = font->size_;
        if (f.contains("size")) {
            if (!f["size"].is_number_integer() || f["size"].get<int>() < 1 ||
                f["size"].get<int>() > kMaxSize) {
                error = where + ": \"size\" must be a whole number of pixels";
                return nullptr;
            }
            pixels = f["size"].get<int>();
        }
        auto face = std::make_unique<Face>();
        if (FT_New_Face(Library(), file.c_str(), 0, &face->face) != 0) {
            error = where + ": cannot read " + file;
            return nullptr;
        }
        FT_Face ft = face->face;
        FT_Select_Charmap(ft, FT_ENCODING_UNICODE);
        bool sized = false;
        // Strike sizes are in 64ths of a pixel: a y_ppem of 832 gives (832 + 32) / 64 = 13 and
        // serves only a request for 13.
        if (FT_IS_SCALABLE(ft)) {
            sized = FT_Set_Pixel_Sizes(ft, 0, static_cast<FT_UInt>(pixels)) == 0;
        } else {
            // Bitmap faces only draw at their own strikes.
            for (int s = 0; s < ft->num_fixed_sizes && !sized; ++s)
                if ((ft->available_sizes[s].y_ppem + 32) / 64 == pixels)
                    sized = FT_Select_Size(ft, s) == 0;
        }
        if (!sized) {
            error = where + ": " + file + " has no " + std::to_string(pixels) + " px size";
            return nullptr;
        }
        font->faces_.push_back(std::move(face));
    }
    return font;
}

bool Font::HasGlyph(char32_t cp) const {
    for (const auto& f : faces_)
        if (FT_Get_Char_Index(f->face, cp) != 0) return true;
    return false;
}

// Characters that no face has are cached too. The map keeps its elements in place as it grows, so
// a returned reference outlasts later lookups.
const Font::Glyph& Font::GetGlyph(char32_t cp) {
    auto it = glyphs_.find(cp);
    if (it != glyphs_.end()) return it->second;
    return glyphs_.emplace(cp, Render(cp)).first->second;
}

// Fills shelves left to right on the last page only. A glyph 6 wide at x 0 puts the next at x 7,
// and a new shelf starts one pixel below the tallest glyph of the last, so neighbours never touch.
// Returns false, changing nothing, for a bitmap larger than a page.
bool Font::Place(int width, int height, int& x, int& y) {
    if (width > kPageSize || height > kPageSize) return false;
    if (pages_.empty() || shelfX_ + width > kPageSize) {
        shelfY_ += shelfHeight_ + (pages_.empty() ? 0 : 1);
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (pages_.empty() || shelfY_ + height > kPageSize) {
        auto page = std::make_shared<Texture>(kPageSize, kPageSize);
        page->name = "font page " + std::to_string(pages_.size());
        pages_.push_back(std::move(page));
        shelfX_ = shelfY_ = shelfHeight_ = 0;
    }
    x = shelfX_;
    y = shelfY_;
    shelfX_ += width + 1;
    shelfHeight_ = std::max(shelfHeight_, height);
    return true;
}

// A face that has the character but fails to load it is passed over for the next. A space keeps
// its face's advance but gets page -1.
Font::Glyph Font::Render(char32_t cp) {
    Glyph g;
    g.advance = std::max(1, size_ / 2);
    for (const auto& f : faces_) {
        FT_Face face = f->face;
        const FT_UInt index = FT_Get_Char_Index(face, cp);
        if (index == 0) continue;
        // Monochrome: the pixels of bitmap faces as they are, outlines without smoothing.
        if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) continue;
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bm = slot->bitmap;
        // Advances are in 64ths of a pixel: 416 gives (416 + 32) >> 6 = 7.
        g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
        g.left = slot->bitmap_left;
        g.top = slot->bitmap_top;
        g.width = static_cast<int>(bm.width);
        g.height = static_cast<int>(bm.rows);
        int px = 0, py = 0;
        if (g.width <= 0 || g.height <= 0 || !Place(g.width, g.height, px, py)) {
            g.page = -1;
            return g;
        }
        g.page = static_cast<int>(pages_.size()) - 1;
        Texture& tex = *pages_.back();
        for (int row = 0; row < g.height; ++row) {
            const unsigned char* line = bm.buffer + static_cast<ptrdiff_t>(row) * bm.pitch;
            for (int col = 0; col < g.width; ++col) {
                bool ink = bm.pixel_mode == FT_PIXEL_MODE_MONO
                               ? (line[col >> 3] & (0x80 >> (col & 7))) != 0
                               : line[col] >= 128;
                if (ink) tex.SetPixel(px + col, kPageSize - 1 - (py + row), Color::white());
            }
        }
        tex.Apply();
        const float inv = 1.0f / kPageSize;
        // Placement counts y down from the top, the texture up from the bottom: a glyph 10 high at
        // py 0 fills rows 511 down to 502, so its rectangle starts at 502 / 512.
        g.uv = Rect{px * inv, (kPageSize - py - g.height) * inv, g.width * inv, g.height * inv};
        return g;
    }
    return g;
}

}  // namespace engine
