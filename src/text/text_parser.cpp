#include "text/text_parser.h"

#include <unordered_set>

namespace text_format {

std::string Trim(std::string_view s) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    size_t b = s.find_first_not_of(kBlanks);
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(kBlanks);
    return std::string(s.substr(b, e - b + 1));
}

void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    std::string out;
    size_t start = 0, at;
    while ((at = s.find(from, start)) != std::string::npos) {
        out.append(s, start, at - start);
        out.append(to);
        start = at + from.size();
    }
    if (start == 0) return;
    out.append(s, start, std::string::npos);
    s = std::move(out);
}

}  // namespace text_format

namespace {
// "<key" is first turned into this marker, so a tag is found by one character.
constexpr std::string_view kMarker = "\xE2\x88\x86";  // U+2206
}

std::pair<std::string, std::optional<std::string>> TextParser::GetLineAndKey(std::string record) {
    text_format::ReplaceAll(record, "<key", kMarker);
    // One pass. Removing a tag everywhere it recurs leaves the text around it in place, so each
    // tag is cut where it stands; a tag seen before was already cut by its first copy and so
    // never gives the key again.
    std::optional<std::string> key;
    std::unordered_set<std::string_view> seen;
    std::string text;
    text.reserve(record.size());
    const std::string_view s = record;
    size_t pos = 0;
    for (;;) {
        const size_t marker = s.find(kMarker, pos);
        if (marker == std::string_view::npos) {
            text.append(s.substr(pos));
            break;
        }
        text.append(s.substr(pos, marker - pos));
        const size_t bodyStart = marker + kMarker.size();
        const size_t close = s.find('>', bodyStart);
        if (close == std::string_view::npos) {
            key = text_format::Trim(s.substr(bodyStart));
            break;
        }
        const std::string_view body = s.substr(bodyStart, close - bodyStart);
        if (seen.insert(body).second) key = text_format::Trim(body);
        pos = close + 1;
    }
    return {text_format::Trim(text), key};
}

std::vector<std::string> TextParser::Parse(std::string_view text) {
    size_t b = text.find_first_not_of(" \t");
    std::vector<std::string> lines;
    if (b == std::string_view::npos) return lines;
    text.remove_prefix(b);
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\r' && text[i] != '\n') continue;
        if (i > start) lines.emplace_back(text.substr(start, i - start));
        if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    return lines;
}
