// The label: bitmap letters from the English sheet, and the text-mesh path of the other
// languages through the shipped font templates.
#include <gtest/gtest.h>

#include <string>

#include "core/manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/render/texture.h"
#include "text/font_handler.h"
#include "text/game_text.h"
#include "text/game_text_to_font.h"
#include "support/asset_override.h"
#include "text_world.h"

namespace {

// Loads small JSON scenes with one or more GameText labels, steps the runtime and compares the
// labels' fields and the captured log with what is expected. Label starts a game in the given
// language and hands back one label; a few tests load their own scenes to get several labels or a
// text database. English labels are judged by letterSRs, one sprite renderer per character, and
// Japanese ones by the TextMesh behind textToFont. A new value in t.text takes effect at the next
// rt.Step(), so the tests step between changing a label and checking it.
class GameTextTest : public ::testing::Test, public TextWorld {
  protected:
    // One label at (1, 2) with the given extra fields, in `language`.
    GameText& Label(const std::string& fields, const std::string& language = "English") {
        // The extra fields are passed without braces or a leading comma. The separator is added
        // just when there are some, since a trailing comma would make the JSON invalid.
        auto roots = StartIn(language, R"({"name": "Label", "position": [1, 2, 0], "components": [
            {"type": "GameText", "fields": {"font": "fonts/basic")" +
                                           (fields.empty() ? "" : ", " + fields) + "}}]}");
        GameText* label = roots.back()->GetComponent<GameText>();
        // EXPECT and not ASSERT: the ASSERT macros return without a value, which does not compile
        // in a function that returns a reference.
        EXPECT_NE(label, nullptr);
        return *label;
    }
    static int Enabled(const GameText& t) {
        int n = 0;
        // The pointer is tested before enabled(), so an empty slot counts as not shown; the bool
        // adds 0 or 1.
        for (const auto& sr : t.letterSRs) n += sr && sr->enabled();
        return n;
    }
};

TEST_F(GameTextTest, ShowsMixedCaseInCapitalsLetterByLetter) {
    GameText& t = Label(R"("text": "Game a1")");
    rt.Step();
    // The label writes the capitals back into text itself, not just into displayedText.
    EXPECT_EQ(t.text, "GAME A1");
    EXPECT_EQ(t.displayedText, "GAME A1");
    // The blank takes a slot too: seven characters give seven renderers, of which six are enabled.
    // That keeps the index of a letter equal to its place in the text.
    ASSERT_EQ(t.letterSRs.size(), 7u);
    EXPECT_FALSE(t.letterSRs[4]->enabled());  // the blank
    EXPECT_EQ(Enabled(t), 6);
    EXPECT_EQ(t.letterSRs[1]->sprite->name(), "A");
    // Letters stand 0.25 apart, counted from the first at 0. The "1" has index 6 and so sits at
    // 1.5, with the blank's 0.25 included.
    EXPECT_FLOAT_EQ(t.letterSRs[6]->transform().localPosition().x, 0.25f * 6);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(GameTextTest, AShorterTextDisablesTheSpareLettersAndKeepsThem) {
    GameText& t = Label(R"("text": "ABCDEFGH")");
    rt.Step();
    // Eight renderers exist by now. Five letters reuse indices 0 to 4, while 5 to 7 stay in the
    // list, switched off, ready for a longer text.
    t.text = "ABCDE";
    rt.Step();
    ASSERT_EQ(t.letterSRs.size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        ASSERT_TRUE(t.letterSRs[i]);
        EXPECT_EQ(t.letterSRs[i]->enabled(), i < 5) << i;
    }
}

TEST(GameTextLimit, SwapCharLimit) {
    struct Case {
        int limit;
        const char* text;
        const char* shown;
    };
    // The limit itself is still allowed: three letters at limit 3 are shown as they are, while
    // four are replaced as a whole by one left arrow, written here as its UTF-8 bytes. A limit of
    // -1 turns the swap off, so ten letters pass.
    for (const Case& c : {Case{3, "ABCD", "\xE2\x86\x90"}, Case{3, "ABC", "ABC"},
                          Case{-1, "ABCDEFGHIJ", "ABCDEFGHIJ"}}) {
        // A new world for each case, so neither the label nor the log lines of one case reach the
        // next.
        TextWorld world;
        auto roots = world.StartIn("English", R"({"name": "L", "components": [{"type": "GameText",
            "fields": {"font": "fonts/basic", "swapCharLimit": )" + std::to_string(c.limit) +
                                                  R"(, "text": ")" + c.text + R"("}}]})");
        world.rt.Step();
        GameText* t = roots.back()->GetComponent<GameText>();
        EXPECT_EQ(t->displayedText, c.shown) << c.limit << " " << c.text;
        EXPECT_EQ(world.log.Count(engine::LogLevel::Error), 0);
    }
}

TEST_F(GameTextTest, RightAlignedEndsAtTheStartingPosition) {
    GameText& t = Label(R"("text": "AB", "rightAligned": true)");
    rt.Step();
    // The label's own transform moves, by one step less than the number of letters: two letters
    // shift it by 0.25, from 1 to 0.75, which leaves the last letter at the starting x.
    EXPECT_FLOAT_EQ(t.transform().localPosition().x, 1 - 0.25f);
    EXPECT_FLOAT_EQ(t.transform().localPosition().y, 2);
    t.text = "ABCD";
    rt.Step();
    // The shift is measured from the starting x of 1, not from the 0.75 of the previous draw. Four
    // letters give 1 - 0.75 = 0.25; adding up the shifts would have given 0.
    EXPECT_FLOAT_EQ(t.transform().localPosition().x, 1 - 0.75f);
}

TEST_F(GameTextTest, CentredTexts) {
    GameText& t = Label(R"("text": "ABCD", "centered": true)");
    rt.Step();
    // Centring moves the holder and not the label. Four letters at 0, 0.25, 0.5 and 0.75 have
    // their middle at 0.375, so the holder goes to -0.5 + 0.125 = -0.375.
    EXPECT_FLOAT_EQ(t.GetHolder()->localPosition().x, -0.25f * 4 / 2 + 0.125f);
    t.centeredOneLineText = true;  // wins over centred
    t.text = "ABC";
    rt.Step();
    // This mode leaves out the half letter of 0.125. Three letters tell the two apart: -0.375
    // here, where plain centring would give -0.25.
    EXPECT_FLOAT_EQ(t.GetHolder()->localPosition().x, -0.25f * 3 / 2);
}

TEST_F(GameTextTest, AMissingCharacterIsHiddenAndLogged) {
    GameText& t = Label(R"("text": "A#B C")");
    rt.Step();
    EXPECT_FALSE(t.letterSRs[1]->enabled());
    // The letter after the gap is still drawn, so one unknown character does not stop the rest of
    // the text.
    EXPECT_TRUE(t.letterSRs[2]->enabled());
    // The message ends with the whole text of the label, which tells the reader of the log where
    // the character was used.
    EXPECT_TRUE(log.Contains("MISSING CHAR: '#'" + std::string(37, ' ') + "A#B C"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);  // the blank is silent
}

// A letter sheet that can't be used is named once, in one line, when it loads; its labels stay
// blank without a line per letter.
TEST_F(GameTextTest, AnUnusableLetterSheetIsNamedOnceWithoutALinePerLetter) {
    // A well-formed sprite list, so that the two scale cases can be refused for their scale and
    // nothing else.
    const std::string letter = R"([{"name": "A", "rect": [0, 0, 8, 8]}])";
    struct Case {
        const char* name;
        std::string sheet;
        const char* fault;
    };
    // 1e38 still fits in a float, while 1e39 is beyond its range and turns into infinity. Both
    // have to end in the same range message.
    const Case cases[] = {
        {"no sprites", R"({"texture": "basic.png"})", "lists no sprites"},
        {"empty sprites", R"({"texture": "basic.png", "sprites": []})", "lists no sprites"},
        {"huge scale", R"({"texture": "basic.png", "pixelsPerUnit": 1e38, "sprites": )" + letter + "}",
         "\"pixelsPerUnit\" must be a number from 0.01 to 10000"},
        {"infinite scale", R"({"texture": "basic.png", "pixelsPerUnit": 1e39, "sprites": )" + letter + "}",
         "\"pixelsPerUnit\" must be a number from 0.01 to 10000"},
        {"cut", R"({"texture": "basic.png", "sprites": [{"name")", "not a valid JSON object"},
    };
    ASSERT_NE(StartGame(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The labels ask for "fonts/broken", which in English is looked up as
        // fonts/English/broken.json. The override has to be in place before Load reads that path.
        test_support::AssetOverride fonts("fonts/English/broken.json", c.sheet);
        log.Clear();
        // Two labels with different texts share the sheet, so a single error line shows that it is
        // reported neither per label nor per letter.
        auto roots = Load(R"({"objects": [{"name": "One", "components": [{"type": "GameText",
            "fields": {"font": "fonts/broken", "text": "Click to start"}}]},
            {"name": "Two", "components": [{"type": "GameText",
            "fields": {"font": "fonts/broken", "text": "Press any button"}}]}]})");
        rt.Step();
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << testing::PrintToString(log.Texts());
        EXPECT_TRUE(log.ContainsSubstring("Sprite sheet fonts/English/broken.json: " +
                                          std::string(c.fault)))
            << testing::PrintToString(log.Texts());
        for (engine::GameObject* root : roots) {
            GameText* t = root->GetComponent<GameText>();
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(Enabled(*t), 0);
        }
    }
}

// A damaged text-mesh font: the font file's fault and the template it breaks are each named
// once, however many labels write through it.
TEST_F(GameTextTest, ADamagedMeshFontIsNamedOnceForAllItsLabels) {
    GameManager* gm = StartGame();
    ASSERT_NE(gm, nullptr);
    // The language is set before the labels are loaded, because it decides whether they use bitmap
    // letters or a font template.
    gm->language = "Japanese";
    // The JSON breaks off inside the "faces" list, so the file exists but cannot be parsed.
    test_support::AssetOverride fonts("fonts/mesh/basic12.json", R"({"size": 12, "faces": [)");
    log.Clear();
    Load(R"({"objects": [{"name": "One", "components": [{"type": "GameText",
        "fields": {"text": "Click to start"}}]},
        {"name": "Two", "components": [{"type": "GameText", "fields": {"text": "Erase"}}]},
        {"name": "Three", "components": [{"type": "GameText", "fields": {"text": "Empty"}}]}]})");
    rt.Step();
    // The second step would bring out an error that is repeated on every frame.
    rt.Step();
    // Two lines in all for three labels: one for the font file and one for the template that needs
    // it.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2) << testing::PrintToString(log.Texts());
    EXPECT_EQ(log.CountEqual("Font fonts/mesh/basic12.json: not a valid JSON object"), 1);
    EXPECT_TRUE(log.ContainsSubstring("Font template \"Language Fonts/Basic\": "));
}

// However many letters the font lacks, the label logs one line, and a long label is cut in it.
TEST_F(GameTextTest, ManyMissingCharactersGiveOneShortLine) {
    GameText& t = Label(R"("text": "A")");
    rt.Step();
    log.Clear();
    // 999 letters stay just under the cap of 1000, so the line about cut texts does not join the
    // one that is counted here.
    t.text = std::string(999, '#');
    rt.Step();
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 1);
    const std::string& line = log.lines().back().text;
    // rfind with start position 0 can match only at the very beginning, which makes this a test
    // for a prefix.
    EXPECT_EQ(line.rfind("MISSING CHAR: '#'", 0), 0u) << line;
    EXPECT_NE(line.find("(999 letters missing)"), std::string::npos) << line;
    // The text alone has 999 characters, so a line below 300 must have been shortened.
    EXPECT_LT(line.size(), 300u);
    rt.Step();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << "an unchanged label is not redrawn";
}

// Every letter is an object: a runaway text is cut, in one line, not built letter by letter.
TEST_F(GameTextTest, ATextPastTheLetterCapIsCut) {
    GameText& t = Label(R"("text": "A")");
    rt.Step();
    log.Clear();
    // With the cap at 1000 this makes 5000 letters, the two numbers the message has to give.
    t.text = std::string(GameText::kMaxLetters * 5, 'A');
    rt.Step();
    rt.Step();
    EXPECT_EQ(t.letterSRs.size(), GameText::kMaxLetters);
    // The text itself is cut, not just its display. The next step then finds 1000 letters, which
    // is within the cap, and logs nothing more.
    EXPECT_EQ(t.text.size(), GameText::kMaxLetters);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.ContainsSubstring("the text has 5000 letters; only the first 1000 are shown"));
}

TEST_F(GameTextTest, ABitmapLabelLooksTheDivisionSignUp) {
    GameText& t = Label(R"("text": "1\u00f72")");
    rt.Step();
    // Slots are counted in characters, not bytes: the sign takes two bytes in UTF-8 but one slot,
    // so it is found at index 1. Bitmap labels keep it, unlike the mesh path, which writes a
    // slash.
    EXPECT_EQ(t.letterSRs[1]->sprite->name(), "\xC3\xB7");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(GameTextTest, TheFirstSpriteOfANameWins) {
    auto tex = std::make_shared<engine::Texture>(8, 8);
    auto sprite = [&](const char* name) {
        return engine::Sprite::Create(tex, {0, 0, 8, 8}, {0.5f, 0.5f}, 32, name);
    };
    const auto a = sprite("a"), A = sprite("A"), b = sprite("b"), B = sprite("B");
    // With true, a sprite is filed under its capital name if that is free, otherwise under its own
    // name if that is free. Here A finds "A" taken both ways and is left out, so the order of the
    // list decides.
    auto upper = GameText::BuildLetters({a, A, B, b}, true);
    EXPECT_EQ(upper.at("A"), a);  // "a" took "A" first; "A" is then free under no other name
    EXPECT_EQ(upper.count("a"), 0u);
    EXPECT_EQ(upper.at("B"), B);
    EXPECT_EQ(upper.at("b"), b);  // "B" was taken: its own name
    // With false each sprite keeps its own name, so the two no longer compete.
    auto plain = GameText::BuildLetters({a, A}, false);
    EXPECT_EQ(plain.at("a"), a);
    EXPECT_EQ(plain.at("A"), A);
}

TEST_F(GameTextTest, OtherLanguagesWriteThroughTheirFontTemplate) {
    GameText& t = Label(R"("text": "\u3042b\u00f7c", "centered": true)", "Japanese");
    ASSERT_FALSE(t.bitmapFont);
    GameTextToFont* back = t.textToFont.get();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->fontPrefabPath, "Language Fonts/Basic");
    EXPECT_EQ(t.letterWidth, 6);
    EXPECT_FLOAT_EQ(t.lineHeight, 13 / 32.0f);
    rt.Step();
    engine::TextMesh* mesh = back->text.get();
    ASSERT_NE(mesh, nullptr);
    // The literal is split because B and C are hex digits: written in one piece, they would be
    // read as part of the \x82 escape.
    EXPECT_EQ(mesh->text, "\xE3\x81\x82" "B/C");
    EXPECT_EQ(t.text, mesh->text);
    // A label on this path builds no letter objects; the whole line is one mesh.
    EXPECT_TRUE(t.letterSRs.empty());
    // Raised by half its line, centred with the pixel snap of the holder's x.
    engine::Transform& line = back->textObj->transform();
    EXPECT_EQ(line.parent(), t.GetHolder());
    EXPECT_FLOAT_EQ(line.localPosition().y, 13 / 32.0f / 2);
    const float w = back->GetLineWidth();
    EXPECT_GT(w, 0);
    const float h = t.GetHolder()->position().x;
    // Half the width is snapped to a pixel, then the distance of the holder's world x from its own
    // snapped position is added.
    EXPECT_FLOAT_EQ(line.localPosition().x, (h - PixelPerfect(h)) + PixelPerfect(-w / 2));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(GameTextTest, TheTouchTextIsPreferredAndAMissingKeyEmpties) {
    // The ids and "ref" link labels A and B to the database object, which is roots[0]; the labels
    // follow from index 1. C has neither a key nor a database and keeps its given text, in
    // capitals.
    auto roots = StartIn("English", R"({"id": 1, "name": "Db", "components": [
        {"type": "LocalizedTextDatabase", "fields": {"textFile": "title"}}]},
        {"name": "A", "components": [{"type": "GameText", "fields": {"font": "fonts/basic",
            "key": "Erase", "textDatabase": {"ref": 1}}}]},
        {"name": "B", "components": [{"type": "GameText", "fields": {"font": "fonts/basic",
            "key": "nothing here", "text": "old", "textDatabase": {"ref": 1}}}]},
        {"name": "C", "components": [{"type": "GameText", "fields": {"font": "fonts/basic",
            "text": "given"}}]})");
    rt.Step();
    EXPECT_EQ(roots[1]->GetComponent<GameText>()->displayedText, "ERASE");
    // A key without an entry replaces the old text with an empty one, so "old" is not left on
    // screen.
    EXPECT_EQ(roots[2]->GetComponent<GameText>()->text, "");
    EXPECT_EQ(roots[3]->GetComponent<GameText>()->text, "GIVEN");
}

TEST_F(GameTextTest, PixelSnapIsTheCentreOfThePixel) {
    // A pixel is 1/32 wide and the result lies 1/64 past its left edge. The value is rounded down,
    // also below zero: -0.01 falls in the pixel from -1/32 to 0 and gives -1/64. A value just
    // short of 1/32 still belongs to the first pixel.
    for (auto [v, snapped] : {std::pair{0.0f, 1 / 64.0f}, {0.5f, 0.5f + 1 / 64.0f},
                              {-0.01f, -1 / 32.0f + 1 / 64.0f}, {1 / 32.0f - 0.001f, 1 / 64.0f}})
        EXPECT_FLOAT_EQ(PixelPerfect(v), snapped) << v;
}

}  // namespace
