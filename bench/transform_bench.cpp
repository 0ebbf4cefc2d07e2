#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/floor_replay.h"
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

// The palette's idle refresh, its transform Apply (Translate X, Rotate Z and Scale X ticked,
// Orientation mode, Common Center) and its Reset Apply (all four ticked), each next to a replay of
// its floor on the same host.
void transformIdleAgainstFloor(benchmark::State& state) {
    PluginBenchHost bench("Strata Transform", kPluginId, static_cast<int>(state.range(0)));
    bench.host.calls().setWindow(0);
    bench.entry([&] { bench.shell.idle(); });
    timeAgainstFloor(
        state, bench, "Strata Transform", 0, kPluginId,
        [](SuiteHandler& suites, AEGP_PluginID id) { replayIdleFloor(suites, id, {{false}}); });
}
BENCHMARK(transformIdleAgainstFloor)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void transformApplyAgainstFloor(benchmark::State& state) {
    const bool reset = state.range(1) == 1;
    PluginBenchHost bench("Strata Transform", kPluginId, static_cast<int>(state.range(0)));
    bench.host.calls().setWindow(0);
    bench.entry([&] {
        bench.shell.idle();
        for (const int box :
             reset ? std::vector<int>{33, 34, 35, 36} : std::vector<int>{3, 16, 23}) {
            standin::tickItem(bench.shell, "Strata Transform", box, true);
        }
    });
    const ApplyFloor floor =
        reset ? settingEach({AEGP_LayerStream_ANCHORPOINT, AEGP_LayerStream_POSITION,
                             AEGP_LayerStream_ROTATE_X, AEGP_LayerStream_ROTATE_Y,
                             AEGP_LayerStream_ROTATION, AEGP_LayerStream_ORIENTATION,
                             AEGP_LayerStream_SCALE})
              : writingEach({AEGP_LayerStream_POSITION, AEGP_LayerStream_ORIENTATION,
                             AEGP_LayerStream_SCALE});
    timeAgainstFloor(
        state, bench, "Strata Transform", reset ? 37 : 32, kPluginId,
        [&](SuiteHandler& suites, AEGP_PluginID id) { replayApplyFloor(suites, id, floor); });
    state.SetLabel(reset ? "Reset" : "Transform");
}
BENCHMARK(transformApplyAgainstFloor)
    ->ArgsProduct({{100, 1000, 10000}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace strata
