#pragma once
// Pieces of the text-file format that work on one record or one plain text, without a file.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TextParser {
  public:
    // One record's text and key: every "<key" tag is cut out of the record and the last tag's
    // trimmed body is the key (absent when there is no tag). A tag without its closing ">" ends
    // at the record's end; a "<key" inside a tag's body is part of that body. The text is the
    // rest, trimmed. Linear in the record's length, however many tags it holds.
    static std::pair<std::string, std::optional<std::string>> GetLineAndKey(std::string record);

    // The text without its leading blanks, split into lines at "\r\n", "\r" and "\n"; empty
    // lines are dropped.
    static std::vector<std::string> Parse(std::string_view text);
};

namespace text_format {
// Blanks, tabs and line breaks removed from both ends.
std::string Trim(std::string_view s);
// Replaces every `from` in `s` by `to`.
void ReplaceAll(std::string& s, std::string_view from, std::string_view to);
}  // namespace text_format
