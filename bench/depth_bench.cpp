#include <benchmark/benchmark.h>

#include <string>

#include "bench/plugin_bench_host.h"
#include "host/comp_lists.h"
#include "tools/depth/distribute_depth.h"

namespace strata {
namespace {

constexpr AEGP_PluginID kPluginId = 7;

// One "Apply": gather the selection, compute the depths, move and rescale every layer in one
// undo group. The undo between runs is not timed.
void distributeDepthRun(benchmark::State& state) {
    const auto layers = static_cast<int>(state.range(0));
    const char* style = kDepthStyleNames[state.range(1)];
    PluginBenchHost bench("Strata Depth", kPluginId, layers);
    for (auto _ : state) {
        bench.entry([&] {
            SuiteHandler suites(bench.host.basicSuite());
            GrowArray<SelectedLayer> cameras(0, 10);
            listCompCameras(suites, kPluginId, cameras);
            distributeDepth(suites, kPluginId, &cameras.item(0), 500, style, true);
        });
        state.PauseTiming();
        bench.host.undo();
        state.ResumeTiming();
    }
    state.SetLabel(style);
    state.SetItemsProcessed(state.iterations() * layers);
}
// Even Spread - Selection Order (index 0 of kDepthStyleNames), the palette's default, at each
// size; Random Spread - Selection Order (index 2) sorts by exchange, which is quadratic.
BENCHMARK(distributeDepthRun)
    ->Args({10, 0})
    ->Args({100, 0})
    ->Args({1000, 0})
    ->Args({1000, 2})
    ->Unit(benchmark::kMicrosecond);

// One idle call with the palette built: the camera list rebuilt and compared with the popup's,
// and the selection gathered to enable "Apply".
void paletteIdleRefresh(benchmark::State& state) {
    const auto layers = static_cast<int>(state.range(0));
    PluginBenchHost bench("Strata Depth", kPluginId, layers);
    for (auto _ : state) {
        bench.entry([&] { bench.shell.idle(); });
    }
    state.SetItemsProcessed(state.iterations() * layers);
}
BENCHMARK(paletteIdleRefresh)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace strata
