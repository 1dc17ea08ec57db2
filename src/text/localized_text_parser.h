#pragma once
// Reads the current language's text files: "text/<language>/<file>" (a .txt under assets/).
//
// The file is cut at every "<group>"; what comes before the first one is ignored, and every later
// piece is a record numbered from 0 in file order. Eight typographic characters become plain
// ones (ideographic and no-break spaces, curly quotes, the low-9 comma quote, the ellipsis); a
// record may carry a key tag "<key name>", and a record without a key is stored under its
// number. The result maps keys to texts. Nothing is cached: each read parses the file anew.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>

using LocalizedTextMap = std::map<std::string, std::string, std::less<>>;

class LocalizedTextParser {
  public:
    // Larger files are not read (the game's own are a few kilobytes).
    static constexpr size_t kMaxFileBytes = size_t{4} << 20;

    // The file of the current language (GameManager.language, "English" without a manager).
    // A missing file logs "No text file found at: <path>"; one that is not UTF-8, holds no
    // record or is larger than kMaxFileBytes logs one error line naming it. Each gives nothing
    // of its own. Outside English, the English file's records stand in for every key the
    // language's file lacks.
    static LocalizedTextMap Parce(const std::string& file);

    // The format's steps on a whole text, in time linear in its length. `fileLabel` names the
    // file in the log: a key that occurs twice keeps its first record and the later ones are
    // skipped, in one line that tells the first and counts the rest.
    static LocalizedTextMap ParseText(std::string_view text, std::string_view fileLabel = "text");

    // "text/" + language + "/" + file.
    static std::string TextPath(const std::string& language, const std::string& file);
};
