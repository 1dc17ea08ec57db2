#include "text/localized_text_parser.h"

#include <array>
#include <utility>

#include "engine/platform/log.h"
#include "engine/platform/log_value.h"
#include "engine/resources/resources.h"
#include "text/language_list.h"
#include "text/text_parser.h"

using engine::Log;

namespace {

constexpr std::string_view kSeparator = "<group>";

// In this order.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kReplacements{{
    {"\xE3\x80\x80", " "},    // U+3000 ideographic space
    {"\xE2\x80\x99", "'"},    // U+2019 right single quotation mark
    {"\xE2\x80\xA6", "..."},  // U+2026 horizontal ellipsis
    {"\xE2\x80\x9D", "\""},   // U+201D right double quotation mark
    {"\xC2\xA0", " "},        // U+00A0 no-break space
    {"\xE2\x80\x9A", ","},    // U+201A single low-9 quotation mark
    {"\xE2\x80\x98", "'"},    // U+2018 left single quotation mark
    {"\xE2\x80\x9C", "\""},   // U+201C left double quotation mark
}};

}  // namespace

std::string LocalizedTextParser::TextPath(const std::string& language, const std::string& file) {
    return "text/" + language + "/" + file;
}

LocalizedTextMap LocalizedTextParser::Parce(const std::string& file) {
    const std::string path = TextPath(LanguageList::CurrentLanguage(), file);
    const std::string resource = path + ".txt";
    if (!engine::Resources::FileExists(resource)) {
        Log::Warning("No text file found at: " + engine::LogValue(path, 160));
        return {};
    }
    std::string text, error;
    if (!engine::Resources::ReadText(resource, text, error, kMaxFileBytes)) {
        Log::Warning("No text file found at: " + engine::LogValue(path, 160) + " (" + error + ")");
        return {};
    }
    return ParseText(text, path);
}

LocalizedTextMap LocalizedTextParser::ParseText(std::string_view text, std::string_view fileLabel) {
    LocalizedTextMap out;
    size_t at = text.find(kSeparator);
    int number = 0;
    // A file may repeat a key thousands of times: the first is told, the rest counted.
    std::string firstRepeat;
    int repeats = 0;
    while (at != std::string_view::npos) {
        const size_t start = at + kSeparator.size();
        at = text.find(kSeparator, start);
        std::string record(text.substr(start, at == std::string_view::npos ? at : at - start));
        for (const auto& [from, to] : kReplacements) text_format::ReplaceAll(record, from, to);
        auto [line, key] = TextParser::GetLineAndKey(std::move(record));
        std::string name = key && !key->empty() ? *key : std::to_string(number);
        if (out.count(name) != 0) {
            if (repeats++ == 0)
                firstRepeat = "the key \"" + engine::LogValue(name) + "\" of record " +
                              std::to_string(number) + " is used twice";
        } else {
            out.emplace(std::move(name), std::move(line));
        }
        ++number;
    }
    if (repeats > 0)
        Log::Error("Text file " + engine::LogValue(fileLabel, 160) + ": " + firstRepeat +
                   (repeats > 1 ? " (and " + std::to_string(repeats - 1) + " more keys)" : "") +
                   "; keeping the first");
    return out;
}
