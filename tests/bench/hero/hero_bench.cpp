// The hero's simulation speed: headless frames per second while the hero walks the longest
// authored level from its start to its win zone. At 60 frames a second of game time, the
// figure divided by 60 is how many times faster than real time the level runs on one core.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "engine/scene/runtime.h"
#include "longest_level.h"
#include "player/session/level_session.h"

namespace {

using longest_level::kMaxFrames;
using longest_level::LongestLevel;
using longest_level::Options;
using longest_level::RegisterAll;

void BM_HeroWalksTheLongestLevel(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    const std::string& path = LongestLevel();
    int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto rt = std::make_unique<engine::Runtime>();
        RegisterAll();
        LevelSession& s = rt->GetSystem<LevelSession>();
        std::string error;
        if (!s.Start(path, Options(), error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        state.ResumeTiming();
        for (int i = 0; i < kMaxFrames && !s.won(); ++i) {
            rt->Step();
            ++frames;
        }
        state.PauseTiming();
        rt.reset();
        state.ResumeTiming();
    }
    state.SetLabel(std::filesystem::path(path).filename().string());
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["times_real_time"] =
        benchmark::Counter(static_cast<double>(frames) / 60.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeroWalksTheLongestLevel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
