// libFuzzer target for the scene and template loader: any text gives objects or one error
// line, and a failed load leaves no object behind.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Runtime& rt = fuzz_support::Quiet();
    size_t before = rt.world().objects().size();
    std::vector<engine::GameObject*> roots;
    std::string error;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    bool ok = rt.loader().LoadText(text, "fuzz.json", rt.world().activeScene(), roots, error);
    if (!ok && (error.empty() || error.find('\n') != std::string::npos || !roots.empty()))
        std::abort();
    fuzz_support::Remove(rt, roots);
    if (rt.world().objects().size() != before) std::abort();
    return 0;
}
