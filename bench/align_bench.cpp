#include <benchmark/benchmark.h>

#include <string>

#include "bench/floor_replay.h"
#include "bench/plugin_bench_host.h"
#include "host/comp_lists.h"
#include "host/suite_handler.h"
#include "tools/align/apply_camera_fit.h"
#include "tools/align/apply_face.h"
#include "tools/align/apply_fit.h"

namespace strata {
namespace {

constexpr AEGP_PluginID kPluginId = 9;

enum Action { kFace, kFitByScaling, kFitByTranslating, kFitCamera };
const char* const kActionNames[] = {"Face", "Fit To View By Scaling", "Fit To View By Translating",
                                    "Fit Camera To Layer"};

void runAction(SuiteHandler& suites, Action action, const SelectedLayer& camera) {
    const FitMode mode = FitMode::FitToComp;
    switch (action) {
        case kFace:
            applyFace(suites, kPluginId, true, &camera);
            break;
        case kFitByScaling:
            applyFitByScaling(suites, kPluginId, true, &camera, mode);
            break;
        case kFitByTranslating:
            applyFitByTranslating(suites, kPluginId, true, &camera, mode);
            break;
        case kFitCamera:
            applyFitCameraToLayer(suites, kPluginId, true, &camera, mode);
            break;
    }
}

// One "Apply": gather the selection, compute on the records, write in one undo group. The
// camera is the face target and the camera fitted to. The undo between runs is not timed.
void alignApply(benchmark::State& state) {
    const auto layers = static_cast<int>(state.range(0));
    const auto action = static_cast<Action>(state.range(1));
    PluginBenchHost bench("Strata Align", kPluginId, layers);
    for (auto _ : state) {
        bench.entry([&] {
            SuiteHandler suites(bench.host.basicSuite());
            GrowArray<SelectedLayer> cameras(0, 10);
            listCompCameras(suites, kPluginId, cameras);
            runAction(suites, action, cameras.item(0));
        });
        state.PauseTiming();
        bench.host.undo();
        state.ResumeTiming();
    }
    state.SetLabel(kActionNames[action]);
    state.SetItemsProcessed(state.iterations() * layers);
}
BENCHMARK(alignApply)
    ->ArgsProduct({{10, 100, 1000}, {kFace, kFitByScaling, kFitByTranslating, kFitCamera}})
    ->Unit(benchmark::kMicrosecond);

// One idle call with the palette built: both layer lists rebuilt and compared with their
// popups, and the selection gathered to enable the four "Apply" buttons.
void alignPaletteIdleRefresh(benchmark::State& state) {
    const auto layers = static_cast<int>(state.range(0));
    PluginBenchHost bench("Strata Align", kPluginId, layers);
    for (auto _ : state) {
        bench.entry([&] { bench.shell.idle(); });
    }
    state.SetItemsProcessed(state.iterations() * layers);
}
BENCHMARK(alignPaletteIdleRefresh)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The palette's idle refresh and each Apply (Orientation mode, the first camera), each next to a
// replay of its floor on the same host.
void alignIdleAgainstFloor(benchmark::State& state) {
    PluginBenchHost bench("Strata Align", kPluginId, static_cast<int>(state.range(0)));
    bench.host.calls().setWindow(0);
    bench.entry([&] { bench.shell.idle(); });
    timeAgainstFloor(state, bench, "Strata Align", 0, kPluginId,
                     [](SuiteHandler& suites, AEGP_PluginID id) {
                         replayIdleFloor(suites, id, {{true, false}});
                     });
}
BENCHMARK(alignIdleAgainstFloor)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void alignApplyAgainstFloor(benchmark::State& state) {
    const auto action = static_cast<Action>(state.range(1));
    const int items[] = {5, 10, 11, 12};
    const ApplyFloor floors[] = {
        writingEach({AEGP_LayerStream_ORIENTATION}),
        writingEach(
            {AEGP_LayerStream_POSITION, AEGP_LayerStream_ORIENTATION, AEGP_LayerStream_SCALE}),
        writingEach(
            {AEGP_LayerStream_POSITION, AEGP_LayerStream_ORIENTATION, AEGP_LayerStream_SCALE}),
        // The camera's Position, Point of Interest and Orientation.
        writingOnce({AEGP_LayerStream_POSITION, AEGP_LayerStream_ANCHORPOINT,
                     AEGP_LayerStream_ORIENTATION})};
    PluginBenchHost bench("Strata Align", kPluginId, static_cast<int>(state.range(0)));
    bench.host.calls().setWindow(0);
    bench.entry([&] { bench.shell.idle(); });
    const ApplyFloor& floor = floors[action];
    timeAgainstFloor(
        state, bench, "Strata Align", items[action], kPluginId,
        [&](SuiteHandler& suites, AEGP_PluginID id) { replayApplyFloor(suites, id, floor); });
    state.SetLabel(kActionNames[action]);
}
BENCHMARK(alignApplyAgainstFloor)
    ->ArgsProduct({{100, 1000, 10000}, {kFace, kFitByScaling, kFitByTranslating, kFitCamera}})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace strata
