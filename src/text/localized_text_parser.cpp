#include "text/localized_text_parser.h"

#include <array>
#include <optional>
#include <utility>

#include "engine/platform/log.h"
#include "engine/render/utf8_text.h"
#include "engine/platform/log_value.h"
#include "engine/resources/resources.h"
#include "text/language_list.h"
#include "text/report_once.h"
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

namespace {

constexpr std::string_view kFallbackLanguage = "English";

// One language's file, or nothing when it is missing or unusable. A file that is there but not
// UTF-8, or holds no record, says so in one line: otherwise its labels would go blank unseen.
std::optional<LocalizedTextMap> ReadLanguageFile(const std::string& language,
                                                 const std::string& file, bool warnMissing) {
    const std::string path = LocalizedTextParser::TextPath(language, file);
    const std::string resource = path + ".txt";
    if (!engine::Resources::FileExists(resource)) {
        if (warnMissing) Log::Warning("No text file found at: " + engine::LogValue(path, 160));
        return std::nullopt;
    }
    std::string text, error;
    if (!engine::Resources::ReadText(resource, text, error, LocalizedTextParser::kMaxFileBytes)) {
        Log::Warning("No text file found at: " + engine::LogValue(path, 160) + " (" + error + ")");
        return std::nullopt;
    }
    const std::string then = language == kFallbackLanguage ? "; its texts are left empty"
                                                           : "; using the English texts";
    if (!engine::IsUtf8(text)) {
        const bool utf16 = text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF");
        text_report::ErrorOnce("Text file " + resource + " is not UTF-8 text" +
                   (utf16 ? " (it is UTF-16; save it as UTF-8)" : "") + then);
        return std::nullopt;
    }
    LocalizedTextMap records = LocalizedTextParser::ParseText(text, path);
    if (records.empty()) {
        text_report::ErrorOnce("Text file " + resource + " holds no records (each starts with \"" +
                   std::string(kSeparator) + "\")" + then);
        return std::nullopt;
    }
    return records;
}

}  // namespace

LocalizedTextMap LocalizedTextParser::Parce(const std::string& file) {
    const std::string language = LanguageList::CurrentLanguage();
    LocalizedTextMap text = ReadLanguageFile(language, file, true).value_or(LocalizedTextMap{});
    if (language != kFallbackLanguage) {
        // What the language lacks (the whole file, or keys not translated yet) reads in
        // English; a missing English file adds no line of its own.
        if (auto english = ReadLanguageFile(std::string(kFallbackLanguage), file, false))
            text.merge(*english);
    }
    return text;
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
