// Which font each language and text style gets, and where the bitmap sheets and text files are
// looked up.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/platform/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_loader.h"
#include "text/language_list.h"
#include "text/localized_text_parser.h"

namespace {

// Compares the font template chosen for a language and text style with a fixed table, and checks
// which pairs use bitmap letters instead. Further tests cover how unknown language names are
// replaced and logged, how sheet and text paths are built, and whether the title texts can be read
// in each listed language. The languages here are the columns of kTable, so their order must match
// the cells of each row. Other languages share one of these columns.
constexpr std::array<const char*, 5> kColumns{"Russian", "Chinese", "Korean", "Japanese",
                                              "English"};

// cells[c] belongs to kColumns[c]. It holds the template name without its folder, which the test
// puts in front.
struct Row {
    const char* style;
    std::array<const char*, 5> cells;
};

// The row count is part of the type, so a new row needs a higher number. With fewer rows than
// stated the rest would hold null pointers, which the loop below would pass on as style names.
constexpr std::array<Row, 13> kTable{{
    // Language names, each in its own script, in every language.
    {"language", {"Basic", "Basic", "Basic", "Basic", "Basic"}},
    {"intro", {"Russian_Intro2", "Chinese_Intro", "Korean_Intro", "Japanese_Intro", "Basic"}},
    {"slot", {"Russian_Slot", "Chinese_Slot", "Korean_Slot", "Chinese_Slot", "Basic"}},
    {"blue", {"Russian_Blue", "Chinese_Blue", "Chinese_Blue", "Chinese_Blue", "Basic"}},
    {"yellow", {"Russian_Yellow", "Chinese_Yellow", "Chinese_Yellow", "Chinese_Yellow", "Basic"}},
    {"dialogue",
     {"Russian_Dialogue", "Chinese_Dialogue", "Chinese_Dialogue", "Chinese_Dialogue", "Basic"}},
    {"tutorial", {"Russian_Tutorial", "Chinese_Basic", "Basic", "Basic", "Basic"}},
    {"tutorial2",
     {"Russian_Tutorial_noPxPerfect", "Chinese_Basic_noPxPerfect", "Chinese_Basic_noPxPerfect",
      "Chinese_Basic_noPxPerfect", "Basic"}},
    {"credits",
     {"Russian_Credits", "Chinese_Credits", "Korean_Credits", "Chinese_Credits",
      "Chinese_Credits"}},
    {"minigameMenu",
     {"Russian_Credits", "Chinese_Credits", "Korean_Credits", "Chinese_Credits",
      "Minigame_Roman"}},
    {"waysToPlay",
     {"Russian_WaysToPlay", "Chinese_WaysToPlay", "Korean_WaysToPlay", "Chinese_WaysToPlay",
      "WaysToPlay_Roman"}},
    {"demoCTA", {"Russian_CTA", "Chinese_CTA", "Korean_CTA", "Chinese_CTA", "CTA_Roman"}},
    {"standard", {"Russian_Basic", "Chinese_Basic", "Basic", "Basic", "Basic"}},
}};

TEST(LanguageList, EveryCellOfTheTemplateTableIsAShippedTemplate) {
    // The runtime is here for its loader, which can tell whether a template file exists.
    engine::Runtime rt;
    for (const Row& row : kTable)
        for (size_t c = 0; c < kColumns.size(); ++c) {
            const std::string path = LanguageList::GetLanguageTextObjPath(kColumns[c], row.style);
            EXPECT_EQ(path, std::string("Language Fonts/") + row.cells[c])
                << kColumns[c] << " / " << row.style;
            // The comparison above proves only the name. This check catches a template that is
            // named in both the code and the table but has no file.
            EXPECT_TRUE(rt.loader().HasTemplateFile(path)) << path;
        }
}

TEST(LanguageList, SharedColumnsAndStylesWithoutARow) {
    // Polish uses the Russian column and ChineseSimple the Chinese one. A style without a row gets
    // the "standard" row, and an unknown language gets the English column.
    EXPECT_EQ(LanguageList::GetLanguageTextObjPath("Polish", "intro"),
              "Language Fonts/Russian_Intro2");
    EXPECT_EQ(LanguageList::GetLanguageTextObjPath("ChineseSimple", "slot"),
              "Language Fonts/Chinese_Slot");
    EXPECT_EQ(LanguageList::GetLanguageTextObjPath("Russian", "anything"),
              "Language Fonts/Russian_Basic");
    EXPECT_EQ(LanguageList::GetLanguageTextObjPath("Klingon", "credits"),
              "Language Fonts/Chinese_Credits");
}

// bitmap is true for letters from a sprite sheet and false for a font template.
struct BitmapCase {
    const char* language;
    const char* style;
    bool bitmap;
};

TEST(LanguageList, BitmapRowsInOrder) {
    // The first row that matches decides, so earlier rows override later ones. English "demoCTA"
    // is false although English is otherwise bitmap, and Japanese "slot" is true although Japanese
    // is otherwise not. Klingon is refused for "credits", where English is asked for by name, but
    // accepted for "standard".
    const BitmapCase cases[] = {
        // row 1: template styles in every language
        {"English", "demoCTA", false}, {"English", "minigameMenu", false},
        {"Polish", "waysToPlay", false},
        // language names need every script's letters, so never bitmap letters
        {"Korean", "language", false}, {"English", "language", false},
        // row 2
        {"Japanese", "slot", true}, {"Korean", "slot", false},
        // row 3
        {"English", "credits", true}, {"Klingon", "credits", false}, {"Polish", "credits", false},
        // rows 4 and 5
        {"Japanese", "standard", false}, {"Korean", "intro", false}, {"Russian", "blue", false},
        {"Chinese", "tutorial", false}, {"ChineseSimple", "standard", false},
        {"Polish", "standard", false},
        // row 6
        {"English", "standard", true}, {"English", "anything", true}, {"Klingon", "standard", true},
    };
    for (const BitmapCase& c : cases)
        EXPECT_EQ(LanguageList::BitmapLanguage(c.language, c.style), c.bitmap)
            << c.language << " / " << c.style;
}

TEST(LanguageList, AnUnknownLanguageNameNeverReachesAPath) {
    engine::LogCapture log;
    for (const char* bad : {"../../etc", "English/../..", "", "Klingon"})
        EXPECT_EQ(LanguageList::PathLanguage(bad), "English") << bad;
    // Four different names give four warnings; the same name again would not add one.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 4);
    // A known name comes back unchanged.
    EXPECT_EQ(LanguageList::PathLanguage("ChineseSimple"), "ChineseSimple");
    // The language is checked before the path is put together, so the dots do not get into it.
    EXPECT_EQ(GetLanguageFont::GetLocalizedFontLocation("fonts/basic", "../../x"),
              "fonts/English/basic");
}

// Every label asks for the language: one unknown name, however long, is told once and cut.
TEST(LanguageList, AnUnknownLanguageIsToldOnceAndCut) {
    // About a million characters, enough to show that the name is cut before it is logged.
    const std::string huge(1 << 20, 'x');
    engine::LogCapture log;
    for (int i = 0; i < 16; ++i) EXPECT_EQ(LanguageList::PathLanguage(huge), "English");
    // Sixteen calls with the same name leave a single line. ASSERT, because the next check reads
    // the first line.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_LT(log.lines()[0].text.size(), 200u);
    LanguageList::PathLanguage("Klingon");
    EXPECT_EQ(log.lines().size(), 2u) << "another name is told again";
}

TEST(GetLanguageFont, ASheetMissingInTheLanguageFallsBackToEnglish) {
    // Russian has no sheet of its own; English ships "basic".
    EXPECT_EQ(GetLanguageFont::GetLocalizedFontLocation("fonts/basic", "Russian"),
              "fonts/English/basic");
    // The "fonts/" in front is optional: "basic" and "fonts/basic" lead to the same sheet.
    EXPECT_EQ(GetLanguageFont::GetLocalizedFontLocation("basic", "English"), "fonts/English/basic");
    // Every "fonts/" is dropped from the name.
    EXPECT_EQ(GetLanguageFont::GetLocalizedFontLocation("fonts/fonts/basic", "English"),
              "fonts/English/basic");
}

TEST(LocalizedTextParser, AMissingFileWarnsAndGivesNothing) {
    engine::LogCapture log;
    // A missing file is no failure for the caller, who gets an empty map and can go on.
    EXPECT_TRUE(LocalizedTextParser::Parce("no such file").empty());
    // The path in the message shows the language folder that was searched, and it comes without
    // the .txt ending.
    EXPECT_TRUE(log.Contains("No text file found at: text/English/no such file"));
}

TEST(LocalizedTextParser, EveryLanguageHasTheTitleTexts) {
    // Without a game manager the language is English; the other folders are read as files.
    for (const char* language :
         {"English", "Japanese", "Korean", "Chinese", "ChineseSimple", "Russian", "Polish"}) {
        std::string text, error;
        // The file is read here and handed to ParseText, because Parce would use the current
        // language and so read the English file every time. TextPath leaves out the ending, which
        // is added here.
        ASSERT_TRUE(engine::Resources::ReadText(
            LocalizedTextParser::TextPath(language, "title") + ".txt", text, error))
            << error;
        // Started after the file has been read, so the error count below covers the parsing alone.
        engine::LogCapture log;
        auto map = LocalizedTextParser::ParseText(text, language);
        for (const char* key : {"Game A", "Game B", "Game C", "Game D", "Empty", "Erase"})
            EXPECT_FALSE(map[key].empty()) << language << " " << key;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    }
}

}  // namespace
