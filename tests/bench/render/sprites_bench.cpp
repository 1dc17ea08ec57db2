// Frame time of 5,000 sprites in 20 sorting groups (5 layers x 4 orders), on the Null backend
// and on GL (offscreen; llvmpipe on CI). The frame is the game's: the camera draws into a
// 341 x 224 texture that is enlarged 4x to the screen. Argument 0: each group's sprites share
// a texture (as with sheets); 1: three textures mixed within every group (batches break).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "engine/math/random.h"
#include "engine/object/game_object.h"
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

namespace {

using namespace engine;

// Two benchmarks time whole Runtime steps over the same kind of scene, once with recorded Null
// draws and once on GL. The Runtime must exist first, and on GL its Init must succeed, before
// Scene creates its texture and objects. One step before the timed loop keeps first-frame work out
// of the figures, and the counters are read after timing ends.
constexpr int kSprites = 5000;
const char* const kLayers[] = {"Back", "Tiles", "Default", "Gameplay", "Front"};
const char* const kSpritePaths[] = {"sprites/engine/checker", "sprites/engine/shapes#circle",
                                    "sprites/engine/tiles#tile 3"};

struct Scene {
    std::shared_ptr<RenderTexture> src = RenderTexture::Create(341, 224, 24);

    Scene(bool pixelPass, bool mixedTextures) {
        RegisterRenderTypes();
        GameObject* camGo = GameObject::Create("Main Camera");
        camGo->tag = "MainCamera";
        camGo->transform().SetPosition({0, 0, -10});
        Camera* cam = camGo->AddComponent<Camera>();
        // This is 3.5. As half the view's height it shows 7 units, 32 texture pixels to each, and
        // about 10.7 units across, so the position ranges below keep the sprites' centres in view.
        cam->orthographicSize = 224 / 64.0f;
        cam->SetAspect(341.0f / 224.0f);
        if (pixelPass) {
            // Both hooks capture this, so a Scene must keep its address and outlive the last step.
            cam->AddPreDrawHook(nullptr, [this](Camera& c) { c.SetTargetTexture(src); });
            cam->AddPostDrawHook(nullptr, [this](Camera& c) {
                c.SetTargetTexture(nullptr);
                Graphics::BlitToScreen(*src);
            });
        }
        RandomGenerator rng(1234);
        for (int i = 0; i < kSprites; ++i) {
            GameObject* go = GameObject::Create("s");
            go->transform().SetPosition({rng.Range(-5.0f, 5.0f), rng.Range(-3.3f, 3.3f), 0});
            auto* sr = go->AddComponent<SpriteRenderer>();
            const int group = rng.Range(0, 20);
            // Only the mixed case draws this extra random number, so after the first sprite the
            // two arguments get different positions and groups, though each repeats from run to
            // run.
            sr->sprite =
                Resources::Load<Sprite>(kSpritePaths[mixedTextures ? rng.Range(0, 3) : group % 3]);
            // Group 13 gives layer 3 (Gameplay) and order 1; unmixed it takes the circle, as 13 %
            // 3 is 1. A group of 20 would read past the five names.
            sr->sortingLayerName = kLayers[group / 4];
            sr->sortingOrder = group % 4;
            sr->color = {1, 1, 1, 0.9f};
        }
    }
};

void BM_Sprites5000_Null(benchmark::State& state) {
    Runtime rt;
    rt.GetSystem<RenderSystem>().RecordNullDraws(true);  // the collecting is what is measured
    Scene scene(true, state.range(0) != 0);
    rt.Step();
    for (auto _ : state) rt.Step();
    state.counters["items"] =
        static_cast<double>(rt.GetSystem<RenderSystem>().renderer().stats().itemsDrawn);
}
BENCHMARK(BM_Sprites5000_Null)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Sprites5000_GL(benchmark::State& state) {
    Runtime rt;
    RenderSettings settings;
    settings.backend = RenderSettings::Backend::GL;
    settings.offscreen = true;
    settings.width = 341 * 4;
    settings.height = 224 * 4;
    std::string error;
    if (!rt.GetSystem<RenderSystem>().Init(settings, error)) {
        state.SkipWithError(("no offscreen GL context: " + error).c_str());
        return;
    }
    Scene scene(true, state.range(0) != 0);
    Renderer& renderer = rt.GetSystem<RenderSystem>().renderer();
    rt.Step();
    renderer.Finish();
    for (auto _ : state) {
        rt.Step();
        renderer.Finish();  // count the GPU's work, not just its queueing
    }
    state.counters["draw calls"] = renderer.stats().drawCalls;
    state.counters["items"] = renderer.stats().itemsDrawn;
}
BENCHMARK(BM_Sprites5000_GL)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The final 0 keeps a driver already set in the environment. This must run before SDL starts
    // its video.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
