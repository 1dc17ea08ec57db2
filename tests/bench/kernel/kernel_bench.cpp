// Kernel costs: the frame loop over many components, Instantiate, and scene loading.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "engine/object/type_registry.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/scene/runtime.h"

using namespace engine;

namespace {

// Times the kernel with a component whose Update does nothing, so the figures show the engine's
// own work. The frame benchmark creates its objects directly; the others generate JSON, pass it
// through the loader and hand the loaded roots to Wake. Setup stays off the clock, and so does
// teardown, except in the load-and-destroy benchmark, which measures it too.
struct Empty : Component {
    float speed = 1;
    Ref<GameObject> target;
    void Update() override {}
};

void Register() {
    // MakeObjects writes these same names into its JSON, so a rename has to be made in both
    // places.
    TypeRegistry::Get().Register<Empty>("Empty").Field("speed", &Empty::speed).Field("target", &Empty::target);
}

void BM_FrameWithEmptyUpdates(benchmark::State& state) {
    Register();
    Runtime rt;
    for (int i = 0; i < state.range(0); ++i) GameObject::Create("o")->AddComponent<Empty>();
    // One frame runs untimed, so work done only on the first frame stays out of the figure.
    rt.Step();
    for (auto _ : state) rt.Step();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithEmptyUpdates)->Arg(10000);

// Ids are handed out depth first and nesting stops at depth 3. With a fanout of 4 a full tree has
// 1 + 4 + 16 + 64 = 85 objects, so a count of 2000 gives 23 full trees and a last one of 45.
nlohmann::json MakeObjects(int count, int fanout) {
    // A tree: each object's children are the next `fanout` objects.
    nlohmann::json objects = nlohmann::json::array();
    std::function<nlohmann::json(int&, int)> make = [&](int& next, int depth) {
        int id = next++;
        nlohmann::json o = {{"id", id}, {"name", "o" + std::to_string(id)}, {"position", {id, 0, 0}},
                            {"components", {{{"type", "Empty"}, {"fields", {{"speed", id}, {"target", {{"ref", 0}}}}}}}}};
        nlohmann::json kids = nlohmann::json::array();
        for (int k = 0; k < fanout && next < count && depth < 3; ++k) kids.push_back(make(next, depth + 1));
        if (!kids.empty()) o["children"] = kids;
        return o;
    };
    int next = 0;
    while (next < count) objects.push_back(make(next, 0));
    return {{"objects", objects}};
}

void BM_Instantiate50ObjectTemplate(benchmark::State& state) {
    Register();
    Runtime rt;
    std::vector<GameObject*> roots;
    std::string err;
    nlohmann::json doc = MakeObjects(50, 7);
    // One extra root wraps the tree, so a single Instantiate copies 51 objects; its id 1000 stays
    // clear of the generated 0 to 49.
    nlohmann::json one = {{"objects", {{{"id", 1000}, {"name", "Root"}, {"children", doc["objects"]}}}}};
    // An error set before the loop makes it run no iterations, so roots[0] isn't read after a
    // failed load.
    if (!rt.loader().LoadJson(one, "bench", kTemplateScene, roots, err)) state.SkipWithError(err.c_str());
    rt.world().Wake(roots);
    for (auto _ : state) {
        GameObject* copy = Instantiate(*roots[0], Vector3{1, 2, 0});
        state.PauseTiming();
        // Without this each iteration would leave another copy in the world.
        Destroy(copy);
        rt.world().FlushDestroyed();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Instantiate50ObjectTemplate);

void BM_Load2000ObjectScene(benchmark::State& state) {
    Register();
    Runtime rt;
    std::string text = MakeObjects(2000, 4).dump();
    for (auto _ : state) {
        std::vector<GameObject*> roots;
        std::string err;
        if (!rt.loader().LoadText(text, "bench", rt.world().activeScene(), roots, err)) state.SkipWithError(err.c_str());
        rt.world().Wake(roots);
        state.PauseTiming();
        rt.world().DestroyScene(rt.world().activeScene());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Load2000ObjectScene)->Unit(benchmark::kMillisecond);

// Loading n root objects and destroying them again: at most n log n (teardown once scanned every
// object per root).
void BM_LoadAndDestroyRoots(benchmark::State& state) {
    Register();
    Runtime rt;
    // A fanout of 0 gives no object children, so every one is a root.
    std::string text = MakeObjects(static_cast<int>(state.range(0)), 0).dump();
    for (auto _ : state) {
        std::vector<GameObject*> roots;
        std::string err;
        if (!rt.loader().LoadText(text, "bench", rt.world().activeScene(), roots, err)) state.SkipWithError(err.c_str());
        rt.world().Wake(roots);
        rt.world().DestroyScene(rt.world().activeScene());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LoadAndDestroyRoots)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
