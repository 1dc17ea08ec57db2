// libFuzzer target for the preferences file: any text gives a map or one error line, and what
// a map is written as reads back as the same text.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/platform/preference_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::PreferenceMap map;
    std::string error;
    if (!engine::ParsePreferences(text, map, &error)) {
        if (error.empty() || error.find('\n') != std::string::npos || !map.empty()) std::abort();
        return 0;
    }
    const std::string written = engine::FormatPreferences(map);
    engine::PreferenceMap again;
    if (!engine::ParsePreferences(written, again, &error)) std::abort();
    if (engine::FormatPreferences(again) != written) std::abort();
    return 0;
}
