#include <benchmark/benchmark.h>

#include <string>

#include "bench/floor_replay.h"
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

// The palette's idle refresh and its Apply (the palette's defaults: the camera, Preserve Screen
// Size), each next to a replay of its floor on the same host.
void depthIdleAgainstFloor(benchmark::State& state) {
    PluginBenchHost bench("Strata Depth", kPluginId, static_cast<int>(state.range(0)));
    bench.host.calls().setWindow(0);
    bench.entry([&] { bench.shell.idle(); });
    timeAgainstFloor(
        state, bench, "Strata Depth", 0, kPluginId,
        [](SuiteHandler& suites, AEGP_PluginID id) { replayIdleFloor(suites, id, {{true}}); });
}
BENCHMARK(depthIdleAgainstFloor)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void depthApplyAgainstFloor(benchmark::State& state) {
    PluginBenchHost bench("Strata Depth", kPluginId, static_cast<int>(state.range(0)));
    bench.host.calls().setWindow(0);
    bench.entry([&] { bench.shell.idle(); });
    timeAgainstFloor(
        state, bench, "Strata Depth", 9, kPluginId, [](SuiteHandler& suites, AEGP_PluginID id) {
            replayApplyFloor(suites, id,
                             writingEach({AEGP_LayerStream_POSITION, AEGP_LayerStream_SCALE}));
        });
}
BENCHMARK(depthApplyAgainstFloor)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace strata
