// Files at the readers' limits, loaded as the game loads them: a Tiled map whose one tile layer
// fills the largest block a tile map holds (every cell a tile, with its collider), and a text
// file of one record with 20,000 key tags. Both should stay well under a second.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/register_physics_types.h"
#include "engine/platform/log.h"
#include "engine/render/render_types.h"
#include "engine/scene/map_limits.h"
#include "engine/scene/runtime.h"
#include "engine/scene/tiled_level.h"
#include "engine/scene/tiled_map.h"
#include "text/localized_text_parser.h"

namespace {

using namespace engine;

// A square map at the limit, every cell drawn from the shipped engine tile sheet.
std::filesystem::path WriteFullMap(int side) {
    auto file = std::filesystem::temp_directory_path() /
                ("fz-bench-full-" + std::to_string(::getpid()) + ".tmj");
    std::ofstream out(file, std::ios::binary);
    out << R"({"orientation": "orthogonal", "width": )" << side << R"(, "height": )" << side
        << R"(, "tilewidth": 8, "tileheight": 8, "infinite": false,
        "tilesets": [{"firstgid": 1, "name": "tiles", "tilecount": 16,
          "properties": [{"name": "sheet", "type": "string", "value": "sprites/engine/tiles"}]}],
        "layers": [{"type": "tilelayer", "name": "Ground",
          "properties": [{"name": "collider", "type": "bool", "value": true}], "width": )"
        << side << R"(, "height": )" << side << R"(, "data": [)";
    for (long long i = 0; i < static_cast<long long>(side) * side; ++i)
        out << (i ? "," : "") << 1 + i % 4;
    out << "]}]}";
    return file;
}

// The side of the largest square tile layer the reader takes.
int LargestSide() {
    int side = 1;
    while (static_cast<long long>(side * 2) * (side * 2) <= kMaxTilemapCells) side *= 2;
    return side;
}

void BM_FullMapAtTheLimit(benchmark::State& state) {
    const int side = LargestSide();
    const std::filesystem::path file = WriteFullMap(side);
    Log::SetConsoleEnabled(false);
    for (auto _ : state) {
        Runtime rt;
        RegisterRenderTypes();
        RegisterPhysicsTypes();
        std::vector<GameObject*> roots;
        TiledMap map;
        std::string error;
        if (!LoadTiledLevel(file.string(), rt.loader(), rt.world().activeScene(), roots, map,
                            error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        benchmark::DoNotOptimize(roots.data());
    }
    Log::SetConsoleEnabled(true);
    std::filesystem::remove(file);
    state.counters["cells"] = static_cast<double>(side) * side;
}
BENCHMARK(BM_FullMapAtTheLimit)->Unit(benchmark::kMillisecond)->Iterations(3);

// The reading of the map file alone, the part of the load above that is not building objects.
void BM_FullMapReadOnly(benchmark::State& state) {
    const std::filesystem::path file = WriteFullMap(LargestSide());
    for (auto _ : state) {
        TiledMap map;
        std::string mapDir, error;
        if (!ReadTiledMap(file.string(), map, mapDir, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        benchmark::DoNotOptimize(map.layers.data());
    }
    std::filesystem::remove(file);
}
BENCHMARK(BM_FullMapReadOnly)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_TextRecordOf20kTags(benchmark::State& state) {
    std::string file = "<group>";
    for (int i = 0; i < 20000; ++i) file += "<key tag " + std::to_string(i) + "> word ";
    for (auto _ : state) benchmark::DoNotOptimize(LocalizedTextParser::ParseText(file, "bench"));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_TextRecordOf20kTags)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
