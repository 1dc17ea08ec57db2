// libFuzzer target for the save file's whole read: the object-graph stream, the save's shape
// and the game's own checks. Any input gives a save or an error; a save that passes survives
// its own write and read unchanged.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "core/save/save_format.h"
#include "core/save/save_json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    GameSaveData::SaveSlots root;
    std::string error;
    if (!save_format::Decode(std::span(data, size), root, error) ||
        !save_format::Validate(root, error)) {
        if (error.empty()) std::abort();
        return 0;
    }
    std::vector<uint8_t> bytes = save_format::Encode(root);
    GameSaveData::SaveSlots again;
    if (!save_format::Decode(bytes, again, error) || !save_format::Validate(again, error) ||
        save_json::Print(again) != save_json::Print(root))
        std::abort();
    return 0;
}
