// libFuzzer target for the Tiled map reader and its conversion into a level: any text gives a
// level or one error line.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/scene/tiled_level.h"
#include "engine/scene/tiled_map.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Runtime& rt = fuzz_support::Quiet();
    std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::TiledMap map;
    nlohmann::json scene;
    std::vector<engine::GameObject*> roots;
    std::string error;
    bool ok = engine::TiledMap::Parse(text, "fuzz.tmj", map, error) &&
              engine::TiledMapToScene(map, "levels", rt.loader(), scene, error) &&
              rt.loader().LoadJson(scene, map.label, rt.world().activeScene(), roots, error);
    if (!ok && (error.empty() || error.find('\n') != std::string::npos)) std::abort();
    fuzz_support::Remove(rt, roots);
    return 0;
}
