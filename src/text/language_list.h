#pragma once
// Which font a writer uses for a language and a text style: bitmap letters from a sprite sheet,
// or a font template ("Language Fonts/...") that carries a text mesh and its FontHandler.
#include <string>
#include <string_view>

class LanguageList {
  public:
    // The languages with their own folders of texts and fonts.
    static bool KnownLanguage(std::string_view language);
    // `language` when it is known, else "English" (logged): a name from a save or preference
    // file goes into resource paths.
    static std::string PathLanguage(const std::string& language);
    // PathLanguage of GameManager.language ("English" without a game manager).
    static std::string CurrentLanguage();

    // True for bitmap letters, false for a font template.
    static bool BitmapLanguage(std::string_view language, std::string_view textStyle);
    // "Language Fonts/" + the template for that language and style.
    static std::string GetLanguageTextObjPath(std::string_view language,
                                              std::string_view textStyle);
};

class GetLanguageFont {
  public:
    // "fonts/<language>/<name>" when the current language has that sheet, else
    // "fonts/English/<name>"; every "fonts/" in `fontLoc` is dropped first.
    static std::string GetLocalizedFontLocation(const std::string& fontLoc);
    static std::string GetLocalizedFontLocation(const std::string& fontLoc,
                                                const std::string& language);
};
