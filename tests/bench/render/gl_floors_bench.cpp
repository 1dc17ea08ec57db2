// The GL level frame beside the floors it is judged against, all in one process so the machine's
// load is the same for each: (a) a clear and a present, (b) one full-screen textured quad,
// (c) the game's three passes drawing nothing (a 341 x 224 clear, the copy, the quad to the
// screen), (d) 5,000 blended 32 x 32 sprites from one texture in one draw call; then the longest
// shipped level as a player sees it. All at 1920 x 1080, offscreen (llvmpipe on CI), waiting for
// the GPU each frame. Read the level frame as a multiple of floor (c).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/input/input_system.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/render_system.h"
#include "engine/render/render_texture.h"
#include "engine/render/render_types.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/runtime.h"
#include "hero/longest_level.h"
#include "support/game_level.h"

namespace {

using namespace engine;

// Times whole GL frames, from an almost empty one up to the longest level, so the level's cost can
// be read against simpler work. Each benchmark builds its own Runtime and starts offscreen
// rendering through InitGl before it creates a camera or starts the level. The floors then share
// one timed loop, Frames, and differ only in their camera hooks and sprites. The level benchmark
// starts a session instead and lets it run for a while before timing.
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// On failure the benchmark is already marked as skipped, so the caller only has to return.
bool InitGl(Runtime& rt, benchmark::State& state) {
    RenderSettings settings;
    settings.backend = RenderSettings::Backend::GL;
    settings.offscreen = true;
    settings.width = kWidth;
    settings.height = kHeight;
    std::string error;
    if (!rt.GetSystem<RenderSystem>().Init(settings, error)) {
        state.SkipWithError(("no offscreen GL context: " + error).c_str());
        return false;
    }
    return true;
}

Camera* MakeCamera(float pixelsPerUnit) {
    GameObject* go = GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    go->transform().SetPosition({0, 0, -10});
    Camera* cam = go->AddComponent<Camera>();
    // The orthographic size is half the view's height in world units: 1080 / 2 / 32 = 16.875 at 32
    // pixels per unit.
    cam->orthographicSize = static_cast<float>(kHeight) / 2 / pixelsPerUnit;
    return cam;
}

// Finish waits for the GPU, so an iteration covers the drawing and not just the issuing of
// commands. The first frame is stepped and finished before the clock starts, which keeps one-time
// work out.
void Frames(Runtime& rt, benchmark::State& state) {
    Renderer& renderer = rt.GetSystem<RenderSystem>().renderer();
    rt.Step();
    renderer.Finish();
    for (auto _ : state) {
        rt.Step();
        renderer.Finish();
    }
    state.counters["draw calls"] = renderer.stats().drawCalls;
}

void BM_FloorA_ClearAndPresent(benchmark::State& state) {
    Runtime rt;
    if (!InitGl(rt, state)) return;
    RegisterRenderTypes();
    MakeCamera(32);
    Frames(rt, state);
}
BENCHMARK(BM_FloorA_ClearAndPresent)->Unit(benchmark::kMillisecond);

void BM_FloorB_FullScreenQuad(benchmark::State& state) {
    Runtime rt;
    if (!InitGl(rt, state)) return;
    RegisterRenderTypes();
    Camera* cam = MakeCamera(32);
    auto picture = RenderTexture::Create(341, 224, 24);
    // The hook holds its own reference to the picture, so the texture lives as long as the hook
    // does.
    cam->AddPostDrawHook(nullptr, [picture](Camera&) { Graphics::BlitToScreen(*picture); });
    Frames(rt, state);
}
BENCHMARK(BM_FloorB_FullScreenQuad)->Unit(benchmark::kMillisecond);

void BM_FloorC_ThreePassesOfNothing(benchmark::State& state) {
    Runtime rt;
    if (!InitGl(rt, state)) return;
    RegisterRenderTypes();
    Camera* cam = MakeCamera(32);
    auto src = RenderTexture::Create(341, 224, 24);
    auto dest = RenderTexture::Create(341, 224, 0);
    // Runs before the camera draws and sends its output into src. It has to do so every frame,
    // because the hook below takes the target away again.
    cam->AddPreDrawHook(nullptr, [src](Camera& c) { c.SetTargetTexture(src); });
    cam->AddPostDrawHook(nullptr, [src, dest](Camera& c) {
        // src must stop being the camera's target before Blit reads from it.
        c.SetTargetTexture(nullptr);
        Graphics::Blit(*src, dest.get());
        Graphics::BlitToScreen(*dest);
    });
    Frames(rt, state);
}
BENCHMARK(BM_FloorC_ThreePassesOfNothing)->Unit(benchmark::kMillisecond);

void BM_FloorD_5000BlendedSpritesOneDraw(benchmark::State& state) {
    Runtime rt;
    if (!InitGl(rt, state)) return;
    RegisterRenderTypes();
    MakeCamera(32);
    RandomGenerator rng(1234);
    auto sprite = Resources::Load<Sprite>("sprites/engine/checker");
    // Half the view in world units, 30 by 16.875, so every sprite's centre lands on screen. The 64
    // is twice the 32 pixels per unit given to MakeCamera, and the two must change together.
    const float halfW = static_cast<float>(kWidth) / 64, halfH = static_cast<float>(kHeight) / 64;
    for (int i = 0; i < 5000; ++i) {
        GameObject* go = GameObject::Create("s");
        go->transform().SetPosition({rng.Range(-halfW, halfW), rng.Range(-halfH, halfH), 0});
        auto* sr = go->AddComponent<SpriteRenderer>();
        // All 5,000 renderers share one sprite, and so one texture, which is what allows a single
        // draw call.
        sr->sprite = sprite;
        // An alpha below 1 keeps the sprites blended, so overlapping ones all have to be drawn.
        sr->color = {1, 1, 1, 0.9f};
    }
    Frames(rt, state);
    state.counters["items"] = rt.GetSystem<RenderSystem>().renderer().stats().itemsDrawn;
}
BENCHMARK(BM_FloorD_5000BlendedSpritesOneDraw)->Unit(benchmark::kMillisecond);

void BM_GlLevelFrame1080p(benchmark::State& state) {
    Log::SetConsoleLevel(LogLevel::Error);
    // Resolved before this benchmark's Runtime exists, because the search may create and step
    // Runtimes of its own. The result is cached for later calls.
    const std::string& path = longest_level::LongestLevel();
    Runtime rt;
    std::string error;
    if (!game_level::Prepare("", error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    if (!InitGl(rt, state)) return;
    auto& rs = rt.GetSystem<RenderSystem>();
    // The screen size is read from the render system, so this has to follow InitGl.
    rt.GetSystem<InputSystem>().SetWindowSize(rs.screenSize());
    if (!rt.GetSystem<LevelSession>().Start(path, game_level::Options(), error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    Renderer& renderer = rs.renderer();
    // Thirty untimed frames get the level going, and the Finish after them clears the GPU's
    // backlog before the first timed frame.
    rt.Run(30);
    renderer.Finish();
    // Each iteration is the next frame of the same session, so the result averages over a stretch
    // of play that grows with the iteration count.
    for (auto _ : state) {
        rt.Step();
        renderer.Finish();
    }
    state.SetLabel(std::filesystem::path(path).filename().string());
    state.counters["draw calls"] = renderer.stats().drawCalls;
}
BENCHMARK(BM_GlLevelFrame1080p)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The final 0 keeps a driver already set in the environment. This must come before any
    // benchmark starts the renderer, hence a main of its own.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
