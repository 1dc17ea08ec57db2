/*
 * Decides from a language name and a text style whether a text uses bitmap letters or a font
 * template, and builds the resource path for either. Unknown language names become English before
 * they reach a font folder path, and the one-argument font lookup takes its language from
 * CurrentLanguage, which applies that rule. Template paths come from a table searched by style and
 * then by language column. The only state kept is the last unknown name that was logged.
 */
#include "text/language_list.h"

#include <array>

#include "core/manager/game_manager.h"
#include "engine/platform/log.h"
#include "engine/platform/log_value.h"
#include "engine/resources/resources.h"
#include "text/text_parser.h"

namespace {

constexpr std::array<std::string_view, 7> kLanguages{
    "English", "Japanese", "Korean", "Russian", "Polish", "Chinese", "ChineseSimple"};

bool OneOf(std::string_view s, std::initializer_list<std::string_view> names) {
    for (std::string_view n : names)
        if (s == n) return true;
    return false;
}

// Columns of the template table.
enum Column { kRussian, kChinese, kKorean, kJapanese, kOther, kColumns };

// Polish shares Russian's column and the two Chinese names share one; English and unknown names
// fall to kOther. The result indexes the cells of a StyleRow, so the order of Column must match
// the order of the cells.
Column ColumnOf(std::string_view language) {
    if (OneOf(language, {"Russian", "Polish"})) return kRussian;
    if (OneOf(language, {"Chinese", "ChineseSimple"})) return kChinese;
    if (language == "Korean") return kKorean;
    if (language == "Japanese") return kJapanese;
    return kOther;
}

struct StyleRow {
    std::string_view style;  // "" : every other style
    std::array<std::string_view, kColumns> cells;
};

// The first matching row wins, so the row with the empty style must stay last; higher up it would
// hide the rows below it. Polish with "slot" takes column kRussian and gives "Russian_Slot";
// Polish with an unlisted style gives "Russian_Basic".
constexpr std::array<StyleRow, 13> kTemplates{{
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
    {"", {"Russian_Basic", "Chinese_Basic", "Basic", "Basic", "Basic"}},
}};

}  // namespace

bool LanguageList::KnownLanguage(std::string_view language) {
    for (std::string_view l : kLanguages)
        if (l == language) return true;
    return false;
}

std::string LanguageList::PathLanguage(const std::string& language) {
    if (KnownLanguage(language)) return language;
    // Every label asks for the language: the same unknown one is told once, not per label.
    static std::string lastTold;
    // Only the latest unknown name is remembered, so two unknown names asked for in turn are
    // logged at every change.
    if (language != lastTold) {
        lastTold = language;
        engine::Log::Warning("Unknown language \"" + engine::LogValue(language) +
                             "\"; using English");
    }
    return "English";
}

std::string LanguageList::CurrentLanguage() {
    GameManager* gm = GameManager::Instance.get();
    return gm ? PathLanguage(gm->language) : "English";
}

bool LanguageList::BitmapLanguage(std::string_view language, std::string_view textStyle) {
    if (OneOf(textStyle, {"demoCTA", "minigameMenu", "waysToPlay"})) return false;
    // A language is named in its own script whatever the current language is, and only the
    // font templates have every script's letters.
    if (textStyle == "language") return false;
    // This exception has to come before the test below that sends Japanese to the templates.
    if (language == "Japanese" && textStyle == "slot") return true;
    // For the known languages the tests below give the same answer; this one also catches an
    // unknown name such as "German", which gets bitmap letters in the other styles that reach this
    // point.
    if (language != "English" && textStyle == "credits") return false;
    if (OneOf(language, {"Japanese", "Korean", "Russian", "Chinese", "ChineseSimple"}))
        return false;
    if (language == "Polish") return false;
    return true;
}

std::string LanguageList::GetLanguageTextObjPath(std::string_view language,
                                                 std::string_view textStyle) {
    const Column column = ColumnOf(language);
    for (const StyleRow& row : kTemplates)
        if (row.style.empty() || row.style == textStyle)
            return "Language Fonts/" + std::string(row.cells[column]);
    return "Language Fonts/Basic";
}

std::string GetLanguageFont::GetLocalizedFontLocation(const std::string& fontLoc) {
    return GetLocalizedFontLocation(fontLoc, LanguageList::CurrentLanguage());
}

std::string GetLanguageFont::GetLocalizedFontLocation(const std::string& fontLoc,
                                                      const std::string& language) {
    std::string name = fontLoc;
    // The prefix goes so that the language folder can be put in: "fonts/basic" in Korean becomes
    // "fonts/Korean/basic", taken when "fonts/Korean/basic.json" exists. The English path is
    // returned without that check.
    text_format::ReplaceAll(name, "fonts/", "");
    const std::string local = "fonts/" + LanguageList::PathLanguage(language) + "/" + name;
    // A sheet is a .json index beside its picture.
    if (engine::Resources::FileExists(local + ".json")) return local;
    return "fonts/English/" + name;
}
