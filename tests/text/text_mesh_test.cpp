// The shipped text-mesh fonts: every script the languages need, unsmoothed, and the layout of a
// text mesh.
#include <gtest/gtest.h>

#include <string>

#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/render/font.h"
#include "engine/render/render_types.h"
#include "engine/render/text_mesh.h"
#include "engine/render/texture.h"
#include "engine/render/utf8_text.h"
#include "engine/resources/resources.h"
#include "engine/scene/runtime.h"

namespace {

// Checks the fonts that text meshes draw with and the geometry a mesh reports. Tests that need a
// font get it through this helper, which registers the render types before it asks Resources for
// the file; the refusal test hands JSON straight to Font::Parse. The layout test adds a mesh to a
// live world and reads its bounds again after changes to text and alignment.
std::shared_ptr<engine::Font> Load(const std::string& path) {
    engine::RegisterRenderTypes();
    return engine::Resources::Load<engine::Font>(path);
}

TEST(Fonts, TheChainsCoverEveryScriptOfTheLanguages) {
    // Kana, kanji (simplified and traditional), Hangul, Cyrillic, Polish, full-width punctuation.
    const std::u32string needed =
        U"あアゲ漢字游戏遊戲删除刪除한국어지우기게임ЖЁЯжёяĄĆĘŁŃÓŚŹŻąćęłńóśźż、。，！";
    for (const char* path : {"fonts/mesh/basic12", "fonts/mesh/large16", "fonts/mesh/unifont16"}) {
        auto font = Load(path);
        ASSERT_TRUE(font) << path;
        for (char32_t c : needed)
            EXPECT_TRUE(font->HasGlyph(c)) << path << " U+" << std::hex << static_cast<int>(c);
        // The ideographic space is a blank with an advance.
        const engine::Font::Glyph& space = font->GetGlyph(U'\u3000');
        EXPECT_EQ(space.advance, font->size()) << path;
    }
}

TEST(Fonts, GlyphsAreDrawnWithoutSmoothing) {
    auto font = Load("fonts/mesh/basic12");
    ASSERT_TRUE(font);
    const engine::Font::Glyph& g = font->GetGlyph(U'漢');
    ASSERT_GE(g.page, 0);
    const engine::Texture& page = *font->page(g.page);
    // Counts opaque pixels over the whole page, since a page left blank would also pass the 0-or-1
    // check.
    int ink = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const float a = page.GetPixel(x, y).a;
            EXPECT_TRUE(a == 0 || a == 1) << x << "," << y;
            ink += a == 1;
        }
    EXPECT_GT(ink, 20);
}

TEST(Fonts, AFontFileOutsideTheSystemFontsIsRefused) {
    std::string error;
    EXPECT_FALSE(engine::Font::Parse(R"({"faces": [{"file": "/etc/passwd"}]})", error));
    EXPECT_NE(error.find("/usr/share/fonts/"), std::string::npos) << error;
    // This path begins with the accepted directory and climbs out through "..", so matching the
    // prefix alone would let it in.
    EXPECT_FALSE(engine::Font::Parse(
        R"({"faces": [{"file": "/usr/share/fonts/../../../etc/passwd"}]})", error));
    EXPECT_FALSE(engine::Font::Parse(R"({"faces": []})", error));
    EXPECT_FALSE(engine::Font::Parse(
        R"({"size": 7, "faces": [{"file": "/usr/share/fonts/X11/misc/b12.pcf.gz"}]})", error));
    EXPECT_NE(error.find("7 px"), std::string::npos) << error;
}

TEST(TextMesh, LaysLinesOutBelowItsOriginSnappedToPixels) {
    engine::Runtime rt;
    auto font = Load("fonts/mesh/basic12");
    ASSERT_TRUE(font);
    engine::GameObject* go = rt.world().CreateObject("text");
    auto* mesh = go->AddComponent<engine::TextMesh>();
    mesh->font = font;
    mesh->text = "AB";
    // With 32 pixels to a unit, 1/64 is half a pixel; the expected edges at 1 and 2 show that it
    // is dropped on both axes.
    go->transform().SetPosition({1 + 1 / 64.0f, 2 + 1 / 64.0f, 0});
    engine::Bounds b = mesh->bounds();
    EXPECT_FLOAT_EQ(b.min().x, 1);
    EXPECT_FLOAT_EQ(b.max().x, 1 + 12 / 32.0f);  // two Terminus letters of 6 px
    EXPECT_FLOAT_EQ(b.max().y, 2);
    EXPECT_FLOAT_EQ(b.min().y, 2 - 13 / 32.0f);
    mesh->text = "A\nBC";
    // Two lines of 13 px give 26 px, and the width is that of the wider line, BC, at 2 x 6 px.
    EXPECT_FLOAT_EQ(mesh->size().y, 26 / 32.0f);
    EXPECT_FLOAT_EQ(mesh->size().x, 12 / 32.0f);
    // Right alignment puts the right edge at the snapped origin, so the 24 px of ABCD run left
    // from 1 to 0.25.
    mesh->alignment = engine::TextAlignment::Right;
    mesh->text = "ABCD";
    EXPECT_FLOAT_EQ(mesh->bounds().max().x, 1);
    EXPECT_EQ(engine::EncodeUtf8(engine::DecodeUtf8("a\xC3\xB7\xE6\xBC\xA2")), "a\xC3\xB7\xE6\xBC\xA2");
    // A lead byte with nothing after it decodes to one replacement character.
    EXPECT_EQ(engine::DecodeUtf8("\xC3"), U"\uFFFD");
}

}  // namespace
