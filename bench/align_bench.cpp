#include <benchmark/benchmark.h>

#include <string>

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

}  // namespace
}  // namespace strata
