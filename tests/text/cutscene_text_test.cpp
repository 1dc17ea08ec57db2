// The typewriter: line breaking, the letter clock on game and real time, button-prompt cells
// and glyphs, the prompt clip and platform choice, and where the writer's text comes from.
#include <gtest/gtest.h>

#include <tuple>

#include "engine/anim/anim_types.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/render/text_mesh.h"
#include "engine/time/time.h"
#include "text/writer/button_prompt_graphic.h"
#include "text/writer/cutscene_text.h"
#include "text_world.h"

namespace {

using Lines = std::vector<std::string>;

TEST(CutsceneTextLines, BreakTable) {
    const std::string long25 = "abcdefghijklmnopqrstuvwxy";
    // A 240 px line holds 20 cells of 12 px. The closing blank takes one of them, which leaves 19
    // for a word, so the 25 letters split into 19 and 6. A "~" ends a line, and a line with
    // nothing on it stays an empty string without the closing blank. Two words of 10 letters with
    // a blank between them need 21 cells, so the second moves down.
    const std::vector<std::tuple<std::string, Lines>> cases{
        // A word is cut at 19 letters (240 px lines of 12 px letters); nothing is lost.
        {long25, {"abcdefghijklmnopqrs ", "tuvwxy "}},
        {"a~b", {"a ", "b "}},
        {"a~~b", {"a ", "", "b "}},
        {"~a", {"", "a "}},
        {"", {" "}},
        // Words move whole to the next line; a run of blanks keeps its width.
        {"aaaaaaaaaa bbbbbbbbbb", {"aaaaaaaaaa ", "bbbbbbbbbb "}},
        {"a  b", {"a  b "}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(CutsceneText::BreakIntoLines(text, 12, 240), lines) << '"' << text << '"';
}

struct Writer : ::testing::Test, TextWorld {
    // The time scale is static and outlives a test, so it is set both before and after; a test
    // that stops time and then fails early would otherwise freeze the next one.
    void SetUp() override {
        engine::RegisterAnimTypes();
        engine::Time::timeScale = 1;
    }
    void TearDown() override { engine::Time::timeScale = 1; }

    // `fields` is the raw inside of a JSON object, without its braces, and may be empty. The
    // result is null when nothing was loaded, so callers assert it before use.
    CutsceneText* Make(const std::string& language, const std::string& fields) {
        auto roots = StartIn(language, R"({"name": "writer", "components": [{"type": "CutsceneText",
            "fields": {)" + fields + "}}]}");
        return roots.empty() ? nullptr : roots.back()->GetComponent<CutsceneText>();
    }
    // Enabled letter renderers.
    static int Shown(const CutsceneText& w) {
        int n = 0;
        for (const auto& sr : w.letterSRs) n += sr && sr->enabled();
        return n;
    }
    static float LocalX(const engine::GameObject& go) { return go.transform().localPosition().x; }
};

TEST_F(Writer, OneLetterPerFrameAfterThePauseAndTheTrailingBlankTakesItsTurn) {
    CutsceneText* w = Make("English", R"("text": "ab", "letterTime": 0, "preWritePause": 0.5)");
    ASSERT_TRUE(w);
    w->StartWriting();
    // Five steps of 0.09 s make 0.45 s, still short of the 0.5 s pause. The next 0.06 s brings it
    // to 0.51 s and the first letter appears in that same step.
    for (int i = 0; i < 5; ++i) rt.Step(0.09f);
    EXPECT_EQ(w->cChar, 0);  // still in the pause
    rt.Step(0.06f);
    EXPECT_EQ(w->cChar, 1);  // one letter, even with no letter time
    rt.Step(0.02f);
    EXPECT_EQ(w->cChar, 2);
    EXPECT_FALSE(w->complete);  // the blank after "b" is still to come
    rt.Step(0.02f);
    EXPECT_TRUE(w->complete);
    EXPECT_EQ(Shown(*w), 2);
    // The third slot belongs to the blank that line breaking adds after "b".
    EXPECT_EQ(w->letterSRs.size(), 3u);
}

TEST_F(Writer, GameTimeStopsWithTheTimeScaleAndRealTimeDoesNot) {
    for (bool unscaled : {false, true}) {
        CutsceneText* w = Make("English", std::string(R"("text": "abc", "letterTime": 0.1,
            "preWritePause": 0, "useUnscaledTime": )") + (unscaled ? "true" : "false"));
        ASSERT_TRUE(w);
        rt.Step(0.01f);  // the game manager starts on time scale 1
        w->StartWriting();
        // Time is stopped only after writing has begun. Twenty steps of 0.05 s then give one
        // second of real time, well over what three letters and a blank need at 0.1 s each, while
        // game time does not move at all.
        engine::Time::timeScale = 0;
        for (int i = 0; i < 20; ++i) rt.Step(0.05f);
        EXPECT_EQ(w->complete, unscaled) << unscaled;
        EXPECT_EQ(w->cChar > 0, unscaled) << unscaled;
        // The next round builds a new writer in the same world, so it has to begin with time
        // running.
        engine::Time::timeScale = 1;
    }
}

TEST_F(Writer, EmptyLinesAreSkippedAndTheEmptyTextWritesOneBlank) {
    CutsceneText* w = Make("English", R"("text": "~~a", "letterTime": 0, "preWritePause": 0)");
    ASSERT_TRUE(w);
    w->StartWriting();
    EXPECT_EQ(w->cTextLine, 2);
    rt.Step(0.02f);
    ASSERT_EQ(Shown(*w), 1);
    // Skipped lines still take up their height: the letter sits two line heights down, not at the
    // top.
    EXPECT_FLOAT_EQ(w->letterSRs[0]->transform().localPosition().y, -2 * w->lineSize);

    // The empty text breaks into one line with a single blank. That blank needs a frame like any
    // letter, so the writer is not complete straight after StartWriting.
    w->text = "";
    w->StartWriting();
    EXPECT_FALSE(w->complete);
    rt.Step(0.02f);
    EXPECT_TRUE(w->complete);
    EXPECT_EQ(Shown(*w), 0);
    EXPECT_TRUE(log.lines().empty() || !log.ContainsSubstring("MISSING CHAR"));
}

// Letters the font lacks give one line per text, with the count, not one per letter.
TEST_F(Writer, MissingLettersAreToldOncePerText) {
    // The text has four "#" spread over two lines and both sides of a prompt, so the count has to
    // survive line breaks and prompts to reach 4.
    CutsceneText* w =
        Make("English", R"("text": "a#b#~#@Sc#", "letterTime": 0, "preWritePause": 0)");
    ASSERT_TRUE(w);
    // The second round writes the same text again and expects 4 once more, not 8 and not silence:
    // the count starts afresh with each StartWriting.
    for (int round = 0; round < 2; ++round) {
        log.Clear();
        w->StartWriting();
        for (int i = 0; i < 100 && !w->complete; ++i) rt.Step(0.02f);
        EXPECT_TRUE(w->complete);
        int lines = 0;
        for (const auto& line : log.lines()) lines += line.text.starts_with("MISSING CHAR: '#'");
        EXPECT_EQ(lines, 1) << round;
        EXPECT_TRUE(log.ContainsSubstring("(4 letters missing)")) << round;
    }
}

TEST_F(Writer, APromptTakesThreeCellsWithItsGlyphOnTheMiddleOne) {
    CutsceneText* w = Make("English", R"("text": "a@Sb", "letterTime": 0, "preWritePause": 0)");
    ASSERT_TRUE(w);
    w->StartWriting();
    for (int i = 0; i < 10 && !w->complete; ++i) rt.Step(0.02f);
    ASSERT_TRUE(w->complete);
    ASSERT_EQ(w->PromptGlyphs().size(), 1u);
    const float cell = w->letterSize;
    // Cell 0 holds "a", cells 1 to 3 belong to the prompt and "b" follows in cell 4, so the middle
    // of the prompt is cell 2.
    EXPECT_FLOAT_EQ(LocalX(*w->PromptGlyphs()[0]), 2 * cell);
    EXPECT_FLOAT_EQ(LocalX(w->letterSRs[0]->gameObject()), 0);
    // Slots follow the characters of the text while positions follow the cells. In "a@Sb" the "b"
    // is character 3 but stands in cell 4, because the two characters "@S" take three cells.
    EXPECT_FLOAT_EQ(LocalX(w->letterSRs[3]->gameObject()), 4 * cell);  // "b"
    EXPECT_EQ(Shown(*w), 2);
    auto* animator = w->PromptGlyphs()[0]->GetComponent<engine::Animator>();
    ASSERT_TRUE(animator);
    // The prompt has to keep moving while a message holds the time scale at 0.
    EXPECT_TRUE(animator->unscaledTime);
    auto* sr = w->PromptGlyphs()[0]->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(sr->sortingOrder, 100);  // 0 means 100

    // A restart takes the old glyphs away with the old text.
    const engine::Ref<engine::GameObject> old = w->PromptGlyphs()[0];
    // The Ref to the old glyph was taken before this, since the writer's own list is emptied by
    // the restart. Setting reWrite makes the next step start over with the new text; the list is
    // empty after that step, and the object itself is checked one step later.
    w->text = "no prompt";
    w->reWrite = true;
    rt.Step(0.02f);
    EXPECT_TRUE(w->PromptGlyphs().empty());
    rt.Step(0.02f);
    EXPECT_FALSE(old);
}

TEST_F(Writer, TextMeshPromptsLeaveFourIdeographicSpacesAndSitAfterTheLine) {
    CutsceneText* w = Make("Chinese", R"("text": "ab@Sc", "letterTime": 0, "preWritePause": 0,
        "buttonPromptSpriteTest": "sprites/level/level#arrow")");
    ASSERT_TRUE(w);
    ASSERT_FALSE(w->bitmapFont);
    w->StartWriting();
    // One character is written per step, so these two write "a" and "b" and leave the prompt as
    // the next one.
    rt.Step(0.02f);
    rt.Step(0.02f);
    CutsceneTextToFont* back = w->textToFont.get();
    ASSERT_TRUE(back);
    // Width and position have to be read before the prompt is written, because its four spaces go
    // into the same line and would widen it.
    const float widthBefore = back->GetLineWidth();
    const engine::Vector2 line = back->GetCurrentLinePos();
    rt.Step(0.02f);  // the prompt
    ASSERT_EQ(w->PromptGlyphs().size(), 1u);
    const engine::Vector3 at = w->PromptGlyphs()[0]->transform().position();
    const auto* sr = w->PromptGlyphs()[0]->GetComponent<engine::SpriteRenderer>();
    // The glyph stands two letter sizes past the end of the written text and a quarter of its
    // sprite's height below the line.
    EXPECT_FLOAT_EQ(at.x, line.x + widthBefore + 2 * w->letterSize);
    EXPECT_FLOAT_EQ(at.y, line.y - 0.25f * sr->sprite->size().y);
    for (int i = 0; i < 5 && !w->complete; ++i) rt.Step(0.02f);
    // The line comes out in capitals although the text was given in small letters, and it keeps
    // the closing blank.
    EXPECT_EQ(back->text[0]->text, "AB\u3000\u3000\u3000\u3000C ");
}

TEST_F(Writer, TheLastKeyPresentInTheFileWinsAndNoFileKeepsTheText) {
    CutsceneText* w = Make("English", R"("textFile": "tutorial", "textKey": "walk",
        "textKeyMouse": "pause_mouse", "textKeyTouch": "no such key", "text": "kept")");
    ASSERT_TRUE(w);
    // Both "walk" and "pause_mouse" are in the file and the touch key is not. The text begins with
    // "Press", so the mouse text replaced the plain one and the missing key changed nothing.
    EXPECT_EQ(w->text.substr(0, 5), "Press");
    // Without a file the writer keeps the text its owner gave it, and only one left with none
    // is missing its text.
    CutsceneText* none = Make("English", R"("text": "kept")");
    ASSERT_TRUE(none);
    EXPECT_EQ(none->text, "kept");
    // This has to be checked before the writer without a text is made, as that one puts the same
    // words into the log.
    EXPECT_FALSE(log.ContainsSubstring("MISSING LOCALIZED TEXT"));
    ASSERT_TRUE(Make("English", ""));
    EXPECT_TRUE(log.ContainsSubstring("MISSING LOCALIZED TEXT FOR: writer"));
}

TEST(ButtonPrompts, PlatformFromMouseModeAndDevices) {
    using D = std::vector<std::string>;
    // Mouse mode decides before the devices are looked at. Keyboards and mice do not count as
    // pads, so a list with nothing else gives "android", while a pad of unknown make counts as
    // "xbox".
    const std::vector<std::tuple<bool, D, std::string>> cases{
        {true, {"Xbox Controller"}, "android"},
        {false, {"Keyboard", "Mouse"}, "android"},
        {false, {}, "android"},
        {false, {"Keyboard", "Generic Pad"}, "xbox"},
        {false, {"Sony DualShock 4"}, "ps"},
        {false, {"Sony DualShock 4", "Xbox One Controller"}, "xbox"},  // the last match wins
        {false, {"Xbox 360 pad", "PS4 DUALSHOCK"}, "ps"},
    };
    for (const auto& [mouse, devices, platform] : cases)
        EXPECT_EQ(ButtonPrompGraphic::GetPlatform(mouse, devices), platform)
            << mouse << " " << (devices.empty() ? "" : devices.back());
}

TEST(ButtonPrompts, CodesNameTheirClipsAndOtherCodesNameThemselves) {
    EXPECT_EQ(ButtonPrompGraphic::ClipName("S"), "START");
    // A code may be one character of several bytes, so codes are compared as whole strings and not
    // by their first char.
    EXPECT_EQ(ButtonPrompGraphic::ClipName("\xE2\x80\xA1"), "SPACE");
    EXPECT_EQ(ButtonPrompGraphic::ClipName("\xC2\xA5"), "LEFTCLICK");
    EXPECT_EQ(ButtonPrompGraphic::ClipName("Q"), "Q");
    EXPECT_EQ(ButtonPrompGraphic::ClipName("s"), "s");  // not upper-cased
}

TEST_F(Writer, PromptClipsComeFromTheLanguageFolderOrEnglish) {
    StartIn("Japanese", "");
    // Mouse mode fixes the platform to "android", so the result does not depend on the pads
    // plugged into the machine that runs the test.
    GameManager::Instance->mouseMode = true;
    // ClipPath only builds the name and does not look whether such a clip exists; the step back to
    // the English folder happens in GetButtonArt.
    EXPECT_EQ(ButtonPrompGraphic::ClipPath("Japanese", "S"), "buttons/Japanese/android_START");
    auto clip = ButtonPrompGraphic::GetButtonArt("S");
    ASSERT_TRUE(clip);
    EXPECT_EQ(engine::Resources::PathOf(clip.get()), "buttons/English/android_START");
}

}  // namespace
