// The hero's simulation speed: headless frames per second while the hero walks the longest
// authored level from its start to its win zone. At 60 frames a second of game time, the
// figure divided by 60 is how many times faster than real time the level runs on one core.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/anim_types.h"
#include "engine/audio/register_audio_types.h"
#include "engine/physics/register_physics_types.h"
#include "engine/platform/log.h"
#include "engine/render/render_types.h"
#include "engine/scene/runtime.h"
#include "player/hero/player.h"
#include "player/session/level_session.h"
#include "level/register_level_types.h"
#include "text/register_text_types.h"

namespace {

constexpr int kMaxFrames = 60 * 120;

void RegisterAll() {
    engine::RegisterPhysicsTypes();
    engine::RegisterRenderTypes();
    engine::RegisterAnimTypes();
    engine::RegisterAudioTypes();
    RegisterPlayerTypes();
    RegisterLevelTypes();  // the hero's template carries the wrong-way arrow
    RegisterTextTypes();  // the HUD and the coins of the levels
}

LevelSessionOptions Options() {
    LevelSessionOptions o;
    o.withGameManager = false;
    o.quitOnExit = false;
    return o;
}

// Frames the hero needs to win the level (0 when it doesn't).
int FramesToWin(const std::string& path) {
    engine::Runtime rt;
    RegisterAll();
    std::string error;
    LevelSession& s = rt.GetSystem<LevelSession>();
    if (!s.Start(path, Options(), error)) return 0;
    for (int i = 0; i < kMaxFrames; ++i) {
        rt.Step();
        if (s.won()) return i + 1;
    }
    return 0;
}

const std::string& LongestLevel() {
    static std::string longest = [] {
        std::string best;
        int bestFrames = -1;
        for (const auto& e :
             std::filesystem::directory_iterator(std::string(FZ_ASSETS_DIR) + "/levels")) {
            if (e.path().extension() != ".tmj") continue;
            int frames = FramesToWin(e.path().string());
            if (frames > bestFrames) {
                bestFrames = frames;
                best = e.path().string();
            }
        }
        return best;
    }();
    return longest;
}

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
