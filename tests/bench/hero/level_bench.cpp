// Frames of the longest shipped level, set up as the executable sets it up. Headless: with 0,
// 10, 40 or 160 walking enemies spread along the hero's row (160 crowd every screen), all
// active from the start and harmless to the hero, so every frame is an ordinary one; the
// per-enemy cost is the difference to the empty level's frame. (The level drawn by GL is in
// tests/bench/render/, beside the floors it is measured against.)
#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/tiled_level.h"
#include "engine/scene/tiled_map.h"
#include "longest_level.h"
#include "support/game_level.h"

namespace {

constexpr int kFrames = 300;
// Frame 0 loads the level and the first frames settle the hero and the camera: not counted.
constexpr int kSettleFrames = 31;

engine::TiledProperty Bool(const char* name, bool value) {
    return {name, "bool", value};
}

// The level with `count` enemies on the hero's row; false when the level has no hero.
bool AddEnemies(engine::TiledMap& map, int count) {
    engine::TiledLayer* layer = nullptr;
    const engine::TiledObject* hero = nullptr;
    int nextId = 1000;
    for (engine::TiledLayer& l : map.layers)
        for (const engine::TiledObject& o : l.objects)
            if (o.className == "Player") {
                layer = &l;
                hero = &o;
            }
    if (!hero) return false;
    const float y = hero->y;
    const float left = 2.0f * static_cast<float>(map.tileWidth);
    const float span = static_cast<float>((map.width - 4) * map.tileWidth);
    for (int i = 0; i < count; ++i) {
        engine::TiledObject o;
        o.id = nextId++;
        o.name = "Walker " + std::to_string(i);
        o.className = "Prefabs/Walking_Enemy";
        o.shape = engine::TiledShape::Point;
        o.x = left + span * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        o.y = y;
        o.properties.list = {Bool("activeImmediatly", true), Bool("hurtsPlayer", false)};
        layer->objects.push_back(std::move(o));
    }
    return true;
}

void BM_WalkingEnemies(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    const std::string& path = longest_level::LongestLevel();
    const int enemies = static_cast<int>(state.range(0));
    int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto rt = std::make_unique<engine::Runtime>();
        engine::TiledMap map;
        std::string dir, error;
        if (!engine::ReadTiledMap(path, map, dir, error) || !AddEnemies(map, enemies) ||
            !game_level::StartMap(std::move(map), dir, "", error)) {
            state.SkipWithError(error.empty() ? "the level has no hero" : error.c_str());
            return;
        }
        for (int i = 0; i < kSettleFrames; ++i) rt->Step();
        state.ResumeTiming();
        // Under `valgrind --tool=callgrind --collect-atstart=no` only these frames count.
        CALLGRIND_TOGGLE_COLLECT;
        for (int i = 0; i < kFrames; ++i) rt->Step();
        CALLGRIND_TOGGLE_COLLECT;
        frames += kFrames;
        state.PauseTiming();
        rt.reset();
        state.ResumeTiming();
    }
    state.SetLabel(std::filesystem::path(path).filename().string());
    state.counters["us_per_frame"] = benchmark::Counter(
        static_cast<double>(frames) * 1e-6,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["times_real_time"] =
        benchmark::Counter(static_cast<double>(frames) / 60.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WalkingEnemies)
    ->ArgName("enemies")
    ->Arg(0)
    ->Arg(10)
    ->Arg(40)
    ->Arg(160)
    ->Unit(benchmark::kMillisecond);


}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
