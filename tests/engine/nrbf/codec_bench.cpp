// Reading and writing a save-shaped graph (two used slots, about 4.7 KB).
#include <benchmark/benchmark.h>

#include "engine/nrbf/reader.h"
#include "engine/nrbf/writer.h"
#include "save_graph.h"

namespace {

void BM_WriteSaveGraph(benchmark::State& state) {
    nrbf_test::SaveModel model;
    // Built once before the loop, so building the graph stays out of the measured time.
    engine::nrbf::Value graph = model.PlayedGraph();
    size_t bytes = 0;
    for (auto _ : state) {
        std::vector<uint8_t> out = engine::nrbf::Write(graph);
        // Kept for the byte rate, which is set after the loop.
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_WriteSaveGraph);

void BM_ReadSaveGraph(benchmark::State& state) {
    nrbf_test::SaveModel model;
    // Every iteration parses these same bytes, so only Read is timed, not the building or writing
    // of the graph.
    std::vector<uint8_t> bytes = engine::nrbf::Write(model.PlayedGraph());
    for (auto _ : state) {
        engine::nrbf::ReadResult r = engine::nrbf::Read(bytes, model.schema(), model.rootType());
        if (!r.ok()) state.SkipWithError(r.error().ToString().c_str());
        benchmark::DoNotOptimize(r.value());
    }
    // Iterations times stream size is the total volume, from which the library derives bytes per
    // second.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadSaveGraph);

}  // namespace

BENCHMARK_MAIN();
