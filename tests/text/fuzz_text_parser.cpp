// libFuzzer target for the text file reader: any bytes give a map whose keys are never empty
// and whose texts have no blanks at their ends; UTF-8 in gives UTF-8 out.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/platform/log.h"
#include "engine/render/utf8_text.h"
#include "text/localized_text_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Log::SetConsoleEnabled(false);
        return true;
    }();
    (void)quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    const LocalizedTextMap map = LocalizedTextParser::ParseText(text, "fuzz");
    const bool utf8 = engine::IsUtf8(text);
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    for (const auto& [key, line] : map) {
        if (key.empty()) std::abort();
        if (!line.empty() && (kBlanks.find(line.front()) != std::string_view::npos ||
                              kBlanks.find(line.back()) != std::string_view::npos))
            std::abort();
        if (utf8 && (!engine::IsUtf8(key) || !engine::IsUtf8(line))) std::abort();
    }
    return 0;
}
