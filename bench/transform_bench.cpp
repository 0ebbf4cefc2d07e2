#include <benchmark/benchmark.h>

#include <string>

#include "bench/plugin_bench_host.h"
#include "host/comp_lists.h"
#include "tools/transform/pivot_popup.h"
#include "tools/transform/transform_layers.h"

namespace strata {
namespace {

constexpr AEGP_PluginID kPluginId = 9;

// One Transform "Apply" as its handler runs it: the pivot list, then every selected layer
// moved, turned and scaled about the common centre in one undo group. The undo between runs is
// not timed.
void transformApplyRun(benchmark::State& state) {
    const auto layers = static_cast<int>(state.range(0));
    PluginBenchHost bench("Strata Transform", kPluginId, layers);
    TransformAmounts amounts;
    amounts.translate = {10, -20, 30};
    amounts.rotate = {5, 10, 15};
    amounts.scaleBy = {1.2, 1.2, 1.2};
    for (auto _ : state) {
        bench.entry([&] {
            SuiteHandler suites(bench.host.basicSuite());
            GrowArray<SelectedLayer> pivots(0, 10);
            listCompLayers(suites, kPluginId, pivots,
                           {.only3D = true,
                            .includeVisual = true,
                            .includeCameras = true,
                            .includeLights = true});
            applyTransform(suites, kPluginId, pivots, pivotIndexOf(pivots, kCommonCenterName),
                           amounts);
        });
        state.PauseTiming();
        bench.host.undo();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * layers);
}
BENCHMARK(transformApplyRun)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// One idle call with the palette built: the pivot list rebuilt and compared with the popup's,
// and the selection gathered to enable the four buttons.
void paletteIdleRefresh(benchmark::State& state) {
    const auto layers = static_cast<int>(state.range(0));
    PluginBenchHost bench("Strata Transform", kPluginId, layers);
    bench.entry([&] { bench.shell.idle(); });  // the first call fills the popup
    for (auto _ : state) {
        bench.entry([&] { bench.shell.idle(); });
    }
    state.SetItemsProcessed(state.iterations() * layers);
}
BENCHMARK(paletteIdleRefresh)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace strata
