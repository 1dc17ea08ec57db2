// libFuzzer target for input scripts: any text gives events at whole frames or finite times
// from zero on, or one error line naming the script and the line.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<engine::InputScriptEvent> events;
    std::string error;
    if (!engine::ParseInputScript(text, "fuzz.input", events, error)) {
        if (error.rfind("fuzz.input:", 0) != 0 || error.find('\n') != std::string::npos)
            std::abort();
        return 0;
    }
    for (const engine::InputScriptEvent& e : events)
        if (e.line < 1 || (!e.byTime && e.frame < 0) || (e.byTime && !(e.time >= 0 && std::isfinite(e.time))))
            std::abort();
    return 0;
}
